// Writes a bounded, seeded random session for the real program and the model to take: keys of
// every kind, caret keys, focus moves, pastes, clicks, minimize and restore, with a dismiss after
// each event that raises an error box and a check every few events. Same seed, same stream.
//
//   quorvel_random_events SEED COUNT
#include "RandomSessionEvents.h"

#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct Key {
    const char* keysym;
    int code; // the character it types into a field, one byte
};

const std::vector<Key> kKeys = [] {
    std::vector<Key> keys = {
        {"minus", '-'},      {"plus", '+'},    {"dollar", '$'},  {"period", '.'},
        {"space", ' '},      {"Return", '\r'}, {"Escape", 0x1B}, {"BackSpace", '\b'},
        {"BackSpace", '\b'}, {"x", 'x'},       {"G", 'G'},       {"z", 'z'},
    };
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const kHexLetters[] = {"a", "b", "c", "d", "e", "f",
                                              "A", "B", "C", "D", "E", "F"};
    for (int round = 0; round < 2; ++round) {
        for (int d = 0; d < 10; ++d) {
            keys.push_back({kDigits[d], '0' + d});
        }
    }
    for (const char* letter : kHexLetters) {
        keys.push_back({letter, letter[0]});
    }
    return keys;
}();

const char* const kCaretKeys[] = {"Delete", "Left", "Right", "Home", "End"};
const char* const kFields[] = {"decimal", "hex", "binary"};
// Columns inside the fields, away from the column 100 where the checks triple-click.
const int kFieldColumns[] = {40, 60, 150, 170};
// Points of the window where no control answers a click.
const int kDeadPoints[][2] = {
    {209, 8}, {215, 1}, {215, 15}, {100, 5}, {190, 30}, {190, 56}, {25, 58}, {190, 80}, {5, 50},
};
// Points of the minimize hot spot, its corners among them.
const int kHotSpotPoints[][2] = {{210, 2}, {219, 2}, {210, 14}, {219, 14}, {215, 8}};
// What a paste may bring: digits, hex letters, signs, a blank, a tab, letters, and characters
// above 127 in and outside Latin-1 (as UTF-8).
const char* const kPastePieces[] = {
    "0", "1", "7", "9", "a", "F", "-", "+", "$", " ", "\t", "x", "12", "\xC3\xA9", "\xE2\x82\xAC",
    "ff"};

class Session {
public:
    explicit Session(unsigned seed) : random_(seed) { form_.Activate(); }

    void Run(int count) {
        for (int i = 1; i <= count; ++i) {
            Next();
            if (i % kCheckEvery == 0) {
                Emit("check");
            }
        }
        Emit("check");
    }

private:
    static constexpr int kCheckEvery = 25;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T, std::size_t N> const T& PickOf(const T (&items)[N]) {
        return items[Pick(static_cast<int>(N))];
    }

    void Emit(const std::string& line) {
        const std::size_t errorsBefore = form_.Errors().size();
        quorvel::session::Apply(form_, line);
        std::cout << line << '\n';
        if (form_.Errors().size() > errorsBefore) {
            std::cout << "dismiss\n";
        }
    }

    void Next() {
        const int roll = Pick(100);
        if (roll < 55) {
            const Key& key = kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
            Emit(std::string("key ") + key.keysym + ' ' + std::to_string(key.code));
        } else if (roll < 70) {
            Emit(std::string("edit ") + PickOf(kCaretKeys));
        } else if (roll < 74) {
            Emit("tab");
        } else if (roll < 77) {
            Emit("backtab");
        } else if (roll < 84) {
            Paste();
        } else if (roll < 90) {
            Emit(std::string("click ") + PickOf(kFields) + ' ' +
                 std::to_string(PickOf(kFieldColumns)));
            Emit(Pick(2) == 0 ? "edit Home" : "edit End");
        } else if (roll < 96) {
            const auto& point = PickOf(kDeadPoints);
            Emit("nothing " + std::to_string(point[0]) + ' ' + std::to_string(point[1]));
        } else {
            if (Pick(2) == 0) {
                Emit("minimize ctrl 0 0");
            } else {
                const auto& point = PickOf(kHotSpotPoints);
                Emit("minimize hotspot " + std::to_string(point[0]) + ' ' +
                     std::to_string(point[1]));
            }
            Emit("restore");
        }
    }

    void Paste() {
        std::string text;
        for (int pieces = 1 + Pick(5); pieces > 0; --pieces) {
            text += PickOf(kPastePieces);
        }
        Emit(std::string("paste ") + (Pick(2) == 0 ? "menu " : "shift-insert ") +
             quorvel::session::ToHex(text));
    }

    std::mt19937 random_;
    quorvel::FormModel form_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvel_random_events SEED COUNT\n";
        return 2;
    }
    Session session(static_cast<unsigned>(std::stoul(argv[1])));
    session.Run(std::stoi(argv[2]));
    return 0;
}
