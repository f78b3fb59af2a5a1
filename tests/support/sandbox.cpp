/*
 * Gives a test a temporary current directory and a changed environment, and puts both back when
 * the object ends. Changes to settings go through set, which remembers the value it first found,
 * and the destructor restores from that record. File names given to the methods are taken from the
 * sandbox's folder. The directory and the environment belong to the whole process, so sandboxes
 * that overlap must end in the reverse order of their making.
 */
#include "tests/support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/environment.h"
#include "console/text.h"
#include "tests/support/process.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

/// Of a plain file only: a test does not wait on a named pipe that stands in a file's place.
std::string contents(const fs::path& path) {
    std::error_code ignored;
    // With an error code, a missing path counts as no regular file instead of throwing.
    if (!fs::is_regular_file(path, ignored)) return {};
    std::ostringstream bytes;
    bytes << std::ifstream{path, std::ios::binary}.rdbuf();
    return bytes.str();
}

void put_setting(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

}  // namespace

Sandbox::Sandbox() : previous_folder_{fs::current_path()} {
    // mkdtemp writes the unique ending over the X's in place, so it needs a string it can change,
    // and folder_ is taken from that string afterwards.
    std::string name = fs::temp_directory_path() / "vantorel-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error{"cannot create " + name};
    folder_ = name;
    fs::current_path(folder_);
    for (const std::string ending : {"DRIVE_A", "DRIVE_B", "DRIVE_C", "DRIVE_D", "DRIVE_E",
                                     "PRINTER", "DATA", "GRAPHICS", "PICTURES", "HIDDEN_CODE"}) {
        set("VANTOREL_" + ending, std::nullopt);
    }
    set("COMSPEC", std::nullopt);
    set("PATH", program_folder().native() + ':' + setting("PATH"));
}

Sandbox::~Sandbox() {
    for (const auto& [name, value] : previous_settings_) put_setting(name, value);
    std::error_code ignored;
    // The process leaves the folder before it is deleted. Errors go into a code, because an
    // exception must not leave a destructor.
    fs::current_path(previous_folder_, ignored);
    fs::remove_all(folder_, ignored);
}

void Sandbox::set(const std::string& name, const std::optional<std::string>& value) {
    const char* previous = std::getenv(name.c_str());
    // emplace does nothing for a name already held, so after several calls for one variable the
    // value from before the first is restored. nullopt records a variable that was unset, as
    // distinct from one set to an empty string.
    previous_settings_.emplace(name,
                               previous ? std::optional<std::string>{previous} : std::nullopt);
    put_setting(name, value);
}

void Sandbox::write(const std::string& name, std::string_view bytes) const {
    fs::create_directories((folder_ / name).parent_path());
    std::ofstream{folder_ / name, std::ios::binary} << bytes;
}

void Sandbox::write_script(const std::string& name, const std::string& commands) const {
    write(name, "#!/bin/sh\n" + commands + '\n');
    // A newly written file is not executable, so the owner is given the right to run it.
    fs::permissions(folder_ / name, fs::perms::owner_all);
}

bool Sandbox::exists(const std::string& name) const {
    return fs::exists(folder_ / name);
}

std::string Sandbox::read(const std::string& name) const {
    return contents(folder_ / name);
}

std::vector<std::string> Sandbox::lines(const std::string& name) const {
    const std::string bytes = read(name);
    std::vector<std::string> result;
    for (std::string_view line : split(bytes, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        result.emplace_back(line);
    }
    if (result.back().empty()) result.pop_back();
    return result;
}

std::string shipped_file(const std::string& name) {
    return contents(program_folder().parent_path() / "share" / "vantorel" / name);
}

}  // namespace vantorel::test
