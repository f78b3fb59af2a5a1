#include "console/host/host_terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "console/environment.h"
#include "console/errors.h"
#include "console/graphics/frame.h"
#include "console/host/paths.h"
#include "console/text.h"

namespace vantorel {
namespace {

constexpr std::chrono::milliseconds progress_interval{30};

/// Blanks the whole screen and homes the cursor.
constexpr std::string_view clear_sequence = "\x1B[H\x1B[2J";

TerminalSize terminal_size() {
    TerminalSize size;
    winsize window{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0) return size;
    if (window.ws_row == 0 || window.ws_col == 0) return size;
    size.rows = window.ws_row;
    size.columns = window.ws_col;
    if (window.ws_xpixel >= size.columns && window.ws_ypixel >= size.rows) {
        size.cell_width = window.ws_xpixel / size.columns;
        size.cell_height = window.ws_ypixel / size.rows;
    }
    return size;
}

/// What the host's message for an `errno` says, as the middle of a sentence.
std::string reason(int host_error) {
    std::string text = std::generic_category().message(host_error);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

/// Why `folder` can hold no pictures, or nothing while it can.
std::string unfit_folder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::is_directory(status)) return {};
    if (fs::exists(status)) {
        const std::string_view kind = fs::is_fifo(status)           ? "a named pipe"
                                      : fs::is_socket(status)       ? "a socket"
                                      : fs::is_regular_file(status) ? "a file"
                                                                    : "a device";
        return "which is " + std::string{kind} + ", not a folder";
    }
    fs::create_directories(folder, error);
    return error ? "which cannot be made: " + reason(error.value()) : std::string{};
}

/// Stores the picture under the first number that is free. Gives why it could not, or nothing.
std::string save_picture(const Screen& screen, const std::filesystem::path& folder) {
    if (std::string unfit = unfit_folder(folder); !unfit.empty()) return unfit;
    fail_writes_beyond_size_limit();
    for (int number = 1;; ++number) {
        const std::string digits = std::to_string(number);
        const std::string name =
            "picture-" + repeated("0", 4 - static_cast<int>(digits.size())) + digits + ".png";
        // A name taken by anything, also a named pipe, is passed over and never opened.
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
        const Descriptor file{::open((folder / name).c_str(), flags, 0666)};
        if (!file && errno == EEXIST) continue;
        const int host_error = errno;
        if (!file) return "where no picture can be made: " + reason(host_error);
        if (write_all(file.number(), encode_png(render_frame(screen))).empty()) return {};
        const int write_error = errno;
        std::error_code ignored;
        std::filesystem::remove(folder / name, ignored);
        return "where no picture can be written: " + reason(write_error);
    }
}

}  // namespace

HostTerminal::HostTerminal() : keyboard_{STDIN_FILENO} {
    if (::isatty(STDOUT_FILENO) != 0) display_.emplace();
}

void HostTerminal::show(const Screen& screen) {
    paint(screen);
    if (last_shown_ && last_shown_->looks_like(screen)) return;
    last_shown_ = screen;
    if (!display_) write_all(STDOUT_FILENO, plain_text(view_of(screen)) + "\f\n");
    if (const std::string folder = setting("VANTOREL_PICTURES");
        screen.canvas() && !folder.empty()) {
        if (const std::string cause = save_picture(screen, folder); !cause.empty()) {
            beep();
            if (afterword_.empty()) {
                afterword_ = "No picture was saved: VANTOREL_PICTURES names " + folder + ", " +
                             cause + ".\n";
            }
        }
    }
}

void HostTerminal::show_progress(const Screen& screen) {
    if (std::chrono::steady_clock::now() - last_painted_ >= progress_interval) paint(screen);
}

Key HostTerminal::read_key(const Screen& screen) {
    for (;;) {
        while (!keyboard_.ready()) {
            paint(screen);
            if (!keyboard_.ready()) keyboard_.wait(display_ ? mode_.redraw_descriptor() : -1);
        }
        try {
            if (const std::optional<Key> key = keyboard_.read()) {
                stop_following();
                return *key;
            }
        } catch (const ProgramExit&) {
            show(screen);
            throw;
        }
    }
}

void HostTerminal::beep() {
    if (display_) write_all(STDOUT_FILENO, "\a");
}

void HostTerminal::lend(const Screen& screen, const std::function<void()>& use) {
    following_.reset();
    TerminalMode::give_back();
    if (display_) write_all(STDOUT_FILENO, clear_sequence);
    use();
    last_shown_.reset();
    if (display_) {
        TerminalMode::take_keyboard();
        following_ = {screen, {screen.row(), screen.column()}};
    } else {
        TerminalMode::take_over();
    }
}

void HostTerminal::paint(const Screen& screen) {
    if (!display_) return;
    // Taken at every paint, so that a request cannot stay pending and keep the waits awake.
    const bool redraw_requested = mode_.take_redraw_request();
    if (following_ && follow(screen)) return;  // what the program left cannot be drawn again
    stop_following();
    if (redraw_requested) display_->reset(terminal_size());
    const PictureForm form = screen.canvas() ? picture_form() : PictureForm::braille;
    write_all(STDOUT_FILENO, display_->update(screen, form));
    last_painted_ = std::chrono::steady_clock::now();
}

/// Writes below a started program's last words, as on a printer, what has been written to the
/// screen since. False where the screen has changed in another way, which only a redraw can show.
bool HostTerminal::follow(const Screen& screen) {
    const Screen& before = following_->before;
    const Place from = following_->written_to;
    if (screen.looks_like(before)) return true;
    if (screen.canvas()) return false;
    for (int row = 1; row <= std::min(from.row, Screen::rows); ++row) {
        const int end = row == from.row ? from.column : Screen::max_columns + 1;
        for (int column = 1; column < end; ++column) {
            if (screen.cell(row, column) != before.cell(row, column)) return false;
        }
    }
    Place to{screen.row(), screen.column()};
    // A line ended on the last row leaves the cursor at its start until more text comes.
    if (to == Place{Screen::rows, 1} &&
        screen.row_text(Screen::rows) != before.row_text(Screen::rows)) {
        to = {Screen::rows + 1, 1};
    }
    if (to < from) return false;

    std::string text;
    for (int row = from.row; row <= std::min(to.row, Screen::rows); ++row) {
        std::string cells;
        const int first = row == from.row ? from.column : 1;
        const int last = row == to.row ? to.column - 1 : Screen::max_columns;
        for (int column = first; column <= last; ++column)
            cells += screen.cell(row, column).shown();
        text +=
            row == to.row ? to_utf8(cells) : std::string{trimmed_right(to_utf8(cells))} + "\r\n";
    }
    write_all(STDOUT_FILENO, text);
    following_ = {screen, to};
    return true;
}

/// Takes the whole terminal back from what a started program left on it. What stood there has
/// been read, and is cleared, so that none of it is found on the terminal when this program ends.
void HostTerminal::stop_following() {
    if (!following_) return;
    following_.reset();
    write_all(STDOUT_FILENO, "\x1B[0m" + std::string{clear_sequence});
    TerminalMode::take_over();
}

/// The terminal is asked only when the first picture comes, which keeps the start quick.
PictureForm HostTerminal::picture_form() {
    if (picture_form_) return *picture_form_;
    const std::string chosen = to_upper(setting("VANTOREL_GRAPHICS"));
    if (chosen == "SIXEL") {
        picture_form_ = PictureForm::sixel;
    } else if (chosen == "KITTY") {
        picture_form_ = PictureForm::kitty;
    } else if (chosen == "TEXT" || ::isatty(STDIN_FILENO) == 0) {
        picture_form_ = PictureForm::braille;
    } else {
        write_all(STDOUT_FILENO, picture_form_query());
        picture_form_ = picture_form_from(keyboard_.read_replies());
    }
    if (picture_form_ == PictureForm::kitty) TerminalMode::set_image_removal(kitty_image_removal);
    return *picture_form_;
}

}  // namespace vantorel
