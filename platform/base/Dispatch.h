#pragma once

#include <exception>
#include <functional>
#include <utility>

// Every call from the layer into an event handler goes through Dispatch, so that an exception
// never crosses Qt's event loop: it goes to the installed handler (the application's default
// error handler) and the program goes on.
using TExceptionHandler = std::function<void(std::exception_ptr)>;

void SetExceptionHandler(TExceptionHandler handler);
void HandleEventException(std::exception_ptr error);

template <class Handler> void Dispatch(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        HandleEventException(std::current_exception());
    }
}
