// Runs QUORINE in a sandbox, and the key sequences that its dialogue tests share.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "evaluation/program.h"
#include "tests/evaluation/samples.h"
#include "tests/support/dialogue.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {

using ::testing::HasSubstr;

class Quorine : public ::testing::Test {
protected:
    /// From the title screen on.
    static Transcript start(const Inputs& inputs, std::string_view command_line = {}) {
        return run_dialogue(
            [&](Console& console) { evaluation::start_evaluation_program(console, command_line); },
            inputs);
    }

    /// From the main menu on.
    static Transcript run_quorine(const Inputs& inputs, std::string_view command_line = {}) {
        return start(Inputs{enter} + inputs, command_line);
    }

    /// Types an analysis in, when none is unsaved. Values are changed on the review screen.
    static Inputs typed(SampleRecord record) {
        const auto unit = static_cast<int>(unit_code(record.properties));
        Inputs inputs = Inputs{"1", "1", std::to_string(unit), record.designation} +
                        Inputs(9, enter) + Inputs{"-1"};
        for (int number = 1; number <= evaluation::parameter_count; ++number) {
            const float value = evaluation::parameter_value(record, number);
            if (value != 0) inputs = inputs + Inputs{std::to_string(number), free_form(value)};
        }
        return inputs + Inputs{enter};
    }

    static Inputs kept_in_memory(const SampleRecord& record) {
        return typed(record) + Inputs{"9", "1", enter};
    }

    /// Up to the menu that offers one analysis, the checks or the print-outs.
    static Inputs input_file(const std::string& name) { return {"1", "2", enter, name, enter}; }

    /// Up to the question about units, if there is one.
    static Inputs save_to(const std::string& name) { return {"9", "2", enter, name, enter}; }

    static std::string lines_of(const std::vector<SampleRecord>& records) {
        StringWriter out;
        for (const SampleRecord& record : records) write_sample_record(out, record);
        return out.text();
    }

    Sandbox sandbox;
};

}  // namespace vantorel::test
