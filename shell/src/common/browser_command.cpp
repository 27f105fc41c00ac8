/*
 * Turns the BROWSER variable into argument vectors. The value is cut at each ":", and each piece
 * is split into words with POSIX shell quoting but no expansion; every word then has "%s" and "%%"
 * replaced. The URL is only inserted after quoting is undone and is never rescanned, so quotes or
 * "%" inside it stay literal. A command that fails to split yields an error entry, and the
 * remaining commands are still read.
 */
#include "common/browser_command.hpp"

#include <optional>
#include <utility>

namespace clinora {
namespace {

bool is_blank(char c) noexcept { return c == ' ' || c == '\t' || c == '\n'; }

// Inside double quotes a backslash only escapes these; before anything else it stays literal.
bool escapable_in_double_quotes(char c) noexcept {
    return c == '"' || c == '\\' || c == '$' || c == '`' || c == '\n';
}

// Splits one command into words as a POSIX shell would quote them, with no expansion of any kind.
result<std::vector<std::string>> split_words(std::string_view command) {
    std::vector<std::string> words;
    // An empty optional means no word is open; an open but empty string lets a bare '' or ""
    // become an empty argument.
    std::optional<std::string> word;
    std::size_t i = 0;
    while (i < command.size()) {
        const char c = command[i];
        if (is_blank(c)) {
            if (word) {
                words.push_back(std::move(*word));
                word.reset();
            }
            ++i;
            continue;
        }
        if (!word) {
            word.emplace();
        }
        if (c == '\'') {
            // Single quotes have no escapes: everything up to the next quote is copied,
            // backslashes included.
            const auto close = command.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return make_error("unclosed single quote in \"" + std::string(command) + "\"");
            }
            word->append(command.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '"') {
            ++i;
            while (i < command.size() && command[i] != '"') {
                // A backslash before a character outside this set is kept together with that
                // character.
                if (command[i] == '\\' && i + 1 < command.size() &&
                    escapable_in_double_quotes(command[i + 1])) {
                    // Backslash-newline is a line continuation and adds nothing.
                    if (command[i + 1] != '\n') {
                        *word += command[i + 1];
                    }
                    i += 2;
                } else {
                    *word += command[i];
                    ++i;
                }
            }
            if (i == command.size()) {
                return make_error("unclosed double quote in \"" + std::string(command) + "\"");
            }
            ++i;
        } else if (c == '\\') {
            // A backslash as the last character has nothing to escape, so it is an error.
            if (i + 1 == command.size()) {
                return make_error("trailing backslash in \"" + std::string(command) + "\"");
            }
            if (command[i + 1] != '\n') {
                *word += command[i + 1];
            }
            i += 2;
        } else {
            *word += c;
            ++i;
        }
    }
    if (word) {
        words.push_back(std::move(*word));
    }
    return words;
}

// Puts the URL in for "%s" and a "%" for "%%"; any other "%" stays as it is. The URL is inserted
// as it is and never scanned again.
std::string substitute_url(std::string_view word, std::string_view url, bool& url_placed) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // A "%" in last position has no partner and is copied. "%%s" gives a literal "%s" and
        // places no URL, because the "%" pair is consumed before the "s" is looked at.
        if (word[i] == '%' && i + 1 < word.size()) {
            if (word[i + 1] == 's') {
                out += url;
                url_placed = true;
                ++i;
                continue;
            }
            if (word[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += word[i];
    }
    return out;
}

}  // namespace

std::vector<result<argument_vector>> browser_commands(std::string_view browser_variable,
                                                      std::string_view url) {
    std::vector<result<argument_vector>> commands;
    while (true) {
        // Without a colon, substr with npos takes the rest, and the loop ends below after this
        // command.
        const auto colon = browser_variable.find(':');
        const std::string_view command = browser_variable.substr(0, colon);
        auto words = split_words(command);
        if (!words) {
            commands.emplace_back(make_error(words.error_message()));
        } else if (!words.value().empty()) {
            argument_vector arguments;
            // Shared across the command's words: one "%s" anywhere stops the URL from being
            // appended.
            bool url_placed = false;
            for (const std::string& word : words.value()) {
                arguments.push_back(substitute_url(word, url, url_placed));
            }
            if (!url_placed) {
                arguments.emplace_back(url);
            }
            commands.emplace_back(std::move(arguments));
        }
        if (colon == std::string_view::npos) {
            break;
        }
        browser_variable.remove_prefix(colon + 1);
    }
    return commands;
}

}  // namespace clinora
