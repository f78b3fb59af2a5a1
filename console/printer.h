// The line printer: the file or device that VANTOREL_PRINTER names.
#pragma once

#include "console/errors.h"
#include "console/host/descriptor.h"
#include "console/text_writer.h"

namespace vantorel {

/// Make one for each print-out. After a retry the printing goes on where it stopped; after a
/// skip the rest is dropped.
class Printer : public StringWriter {
public:
    static constexpr int page_width = 80;

    explicit Printer(ErrorHandler on_error) : on_error_{std::move(on_error)} {}

private:
    void put(std::string_view text) override;
    void end_line() override;
    int line_end() const override { return page_width + 1; }
    bool folds() const override { return true; }
    void send();

    ErrorHandler on_error_;
    Descriptor device_;
    bool given_up_ = false;
};

}  // namespace vantorel
