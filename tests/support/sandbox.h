// A test's own current directory and settings.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::test {

/// While it lives, the current directory is a new empty folder, no setting of the suite is set,
/// and the built programs are on PATH.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    const std::filesystem::path& folder() const { return folder_; }

    /// Sets an environment variable, or unsets it, until the sandbox ends.
    void set(const std::string& name, const std::optional<std::string>& value);

    void write(const std::string& name, std::string_view bytes) const;

    /// An executable shell script, to play the part of another program.
    void write_script(const std::string& name, const std::string& commands) const;

    bool exists(const std::string& name) const;

    /// Empty if the file is missing, or is no plain file.
    std::string read(const std::string& name) const;

    /// Without their ends.
    std::vector<std::string> lines(const std::string& name) const;

    /// All that went to the printer.
    std::string printed() const { return read("PRINTER.TXT"); }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_folder_;
    std::map<std::string, std::optional<std::string>> previous_settings_;
};

/// The bytes of a shipped file, such as "TABLE1" or "examples/WATERS.H2O".
std::string shipped_file(const std::string& name);

}  // namespace vantorel::test
