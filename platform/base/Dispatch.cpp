/*
 * Keeps one process-wide error handler and passes caught exceptions to it; with none set, or when
 * it throws, one line goes to stderr instead.
 */
#include "Dispatch.h"

#include <cstdio>

namespace {

// Built on first use, so it is ready even during static initialization.
TExceptionHandler& InstalledHandler() {
    static TExceptionHandler handler;
    return handler;
}

void ReportToStandardError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unknown error\n");
    }
}

} // namespace

void SetExceptionHandler(TExceptionHandler handler) {
    InstalledHandler() = std::move(handler);
}

void HandleEventException(std::exception_ptr error) {
    // The handler may itself fail (a message box that cannot show); nothing may escape here.
    try {
        if (const TExceptionHandler& handler = InstalledHandler()) {
            handler(error);
            return;
        }
    } catch (...) {
        // The handler's own failure replaces the original error, which is then not printed.
        error = std::current_exception();
    }
    ReportToStandardError(error);
}
