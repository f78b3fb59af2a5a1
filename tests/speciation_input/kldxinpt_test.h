// KLDXINPT in a folder of its own, with a shell script in the place of KELDRIX.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "common/sample_file.h"
#include "speciation_input/screens/main_menu.h"
#include "tests/support/dialogue.h"
#include "tests/support/sandbox.h"

namespace vantorel::speciation_input {

using test::enter;
using test::Inputs;
using test::operator+;
using test::Transcript;
using testing::HasSubstr;
using testing::StartsWith;

/// The line of a sample file for a water that holds only calcium.
inline std::string record_line(const std::string& designation, float calcium,
                               UnitCode unit = UnitCode::mg_l) {
    SampleRecord record{.designation = designation};
    record.properties[Property::units] = static_cast<float>(unit);
    record.concentrations[Constituent::Ca] = calcium;
    StringWriter out;
    write_sample_record(out, record);
    return out.text();
}

/// `first`, then empty answers up to `count` in all.
inline Inputs answers(std::size_t count, Inputs first = {}) {
    first.resize(count, enter);
    return first;
}

class Kldxinpt : public testing::Test {
protected:
    static constexpr std::string_view writes_results = "echo '1New results' > KELDRIX.OUT\n";
    static constexpr std::string_view new_results = "\f\r\nNew results\r\n";

    Kldxinpt() { let_engine_do(writes_results); }

    void let_engine_do(std::string_view commands) {
        const std::filesystem::path script = sandbox.folder() / "engine";
        sandbox.write("engine", "#!/bin/sh\n" + std::string{commands});
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        sandbox.set("COMSPEC", script.string());
    }

    /// `inputs` begin at the menu.
    static Transcript run_kldxinpt(const Inputs& inputs) {
        return test::run_dialogue(run_input_preparation, Inputs{enter} + inputs);
    }

    /// A line of KELDRIX.DAT; both numbers count from 1.
    std::string input_line(std::size_t sample, std::size_t line) const {
        return sandbox.lines("KELDRIX.DAT").at((sample - 1) * 39 + line - 1);
    }

    test::Sandbox sandbox;
};

}  // namespace vantorel::speciation_input
