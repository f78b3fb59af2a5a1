// Taking entries in as analyses, and telling the user what was amiss with them.
#pragma once

#include <optional>
#include <string>

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// Makes `entry` the current analysis. If its density does not settle, a screen says so.
void take_entry(Desk& desk, const SampleRecord& entry);

/// Nothing if the file cannot be had; the setting that named it is then back at its first option.
std::optional<SampleReader> open_samples(Desk& desk, Setting source, const std::string& path);

/// One pass through a sample file, which saves its complaints for the end.
class SamplePass {
public:
    SamplePass(Desk& desk, SampleReader& reader) : desk_{desk}, reader_{reader} {}

    std::optional<SampleRecord> next_record();
    Analysis convert(const SampleRecord& record);

    /// Names the damaged lines and the densities that did not settle, if any, and waits.
    void finish();

private:
    Desk& desk_;
    SampleReader& reader_;
    std::string first_unsettled_;
    int unsettled_count_ = 0;
};

}  // namespace vantorel::evaluation
