/*
 * Computes the samples of the input file one after another and writes the results to files, after
 * listing the data base. Each record is echoed, has its settings adopted in the shared store, is
 * computed and then printed. The result files grow by finished samples, so a stop in the middle
 * loses just the sample in work. A sample that cannot be computed is reported and skipped, while
 * other errors end the run and are turned into an exit status at the outermost level.
 */
#include "speciation/batch.h"

#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/code_page.h"
#include "console/environment.h"
#include "console/files.h"
#include "console/text.h"
#include "speciation/files/data_files.h"
#include "speciation/files/input_file.h"
#include "speciation/reports/listing.h"
#include "speciation/reports/pages.h"

namespace vantorel::speciation {
namespace {

/// Passes whole lines on to a stream, without their trailing blanks.
class ScreenLines : public TextWriter {
public:
    explicit ScreenLines(std::ostream& stream) : stream_{stream} {}

    // Counts from 1, so an empty line gives 1. It is taken from the text before the conversion to
    // UTF-8, where a character may need several bytes.
    int column() const override { return static_cast<int>(line_.size()) + 1; }

private:
    void put(std::string_view text) override { line_ += text; }

    // Blanks can be trimmed and the text converted because put() only collects it. Text without a
    // line end therefore stays in the buffer and does not reach the stream.
    void end_line() override {
        stream_ << to_utf8(trimmed_right(line_)) << '\n';
        line_.clear();
    }

    std::ostream& stream_;
    std::string line_;
};

/// A file that grows by whole samples. If it gets none, what it held before stays.
class SampleOutput : public OutputFile {
public:
    explicit SampleOutput(std::string_view name) : OutputFile{name} { prepare_for_appending(name); }

    // The flush marks the end of a sample: what is written later is dropped by close() unless
    // another call follows.
    void finish_sample() {
        flush();
        holds_samples_ = true;
    }

    // The rest of an unfinished sample must go before the commit, or it would become part of the
    // file.
    void close() {
        discard_unflushed();
        if (holds_samples_) commit();
    }

private:
    bool holds_samples_ = false;
};

void list_data_base(const ThermodynamicData& data) {
    const std::string name = "TABLES.OUT";
    // Checked before the batch is set up, so a listing left by an earlier run ends this one before
    // a sample is read.
    if (file_exists(name)) throw RunError{name + " already exists; delete it and start again"};
    OutputFile listing{name};
    write_thermodynamic_data_listing(listing, data);
    listing.commit();
}

class Batch {
public:
    Batch(SpeciationStore& store, TextWriter& screen) : store_{store}, screen_{screen} {}

    ExitStatus run() {
        try {
            while (const auto record = read_speciation_input_record(input_)) process(*record);
            if (const auto line = line_before_further_samples(input_)) report_early_end(*line);
        } catch (...) {
            // The samples finished before the error are committed here; then the error goes on to
            // the caller, which reports it.
            close_files();
            throw;
        }
        close_files();
        return status_;
    }

private:
    void process(const SpeciationInputRecord& record) {
        screen_ << ' ' << record.sample_title[0] << '\n';
        print_input_echo(result_unit_, record, store_.data);
        for (const std::string& warning : record.warnings) warn("WARNING: " + warning + '.');
        // This must come before adopt_settings, while the store still holds the unit from before
        // this record. The warning tells which unit is used when the record names none.
        if (!record.unit && store_.concentration_unit_code) {
            const bool is_ppm = store_.concentration_unit_code == ConcentrationUnit::ppm;
            warn(is_ppm ? "The values are taken as ppm." : "The values are taken as molalities.");
        }
        store_.adopt_settings(record);
        try {
            // The computation runs before write_results is entered, so a sample that fails there
            // has printed nothing but its echo and warnings.
            write_results({record.sample_title, store_.data, compute_sample(record, store_)});
        } catch (const UncomputableSample& cause) {
            warn(std::string{"SAMPLE SKIPPED: "} + cause.what() + '.');
            // A skipped sample is finished as well, so its echo and the reason stay in the file.
            // The punch file gets nothing for it.
            result_unit_.finish_sample();
            status_ = ExitStatus::samples_skipped;
        }
    }

    void report_early_end(int line) {
        warn("RUN ENDED: " + std::string{speciation_input_file} + ", line " + std::to_string(line) +
             ", does not begin a sample with \"****\".\n The samples after it were not computed.");
        // Without this the message would count as an unfinished sample and be dropped on closing.
        result_unit_.finish_sample();
        status_ = ExitStatus::samples_skipped;
    }

    void write_results(const SampleReport& report) {
        using enum PrintOption;
        const SampleConditions& options = report.result.sample.conditions;
        print_iterations(result_unit_, screen_, report);
        print_speciation(result_unit_, screen_, report, local_time());
        if (options.prnt != no_ratios && options.prnt != neither) {
            print_ratios(result_unit_, report);
        }
        if (options.prnt != no_saturation_indices && options.prnt != neither) {
            print_saturation_indices(result_unit_, report);
        }
        // Finished before the cards are written, so an error there does not cost the printed
        // results.
        result_unit_.finish_sample();
        if (options.punch == PunchOption::punch) {
            write_punch_cards(punch_file_, report);
            punch_file_.finish_sample();
        }
    }

    void warn(std::string_view message) {
        screen_ << ' ' << message << '\n';
        result_unit_ << "\n " << message << '\n';
    }

    void close_files() {
        result_unit_.close();
        punch_file_.close();
    }

    SpeciationStore& store_;
    TextWriter& screen_;
    // Members are built in this order, so an exception while the input is being opened leaves the
    // two result files unopened.
    FieldReader input_{InputFile{speciation_input_file}};
    SampleOutput result_unit_{"KELDRIX.OUT"};
    SampleOutput punch_file_{"CARDS.EQP"};
    ExitStatus status_ = ExitStatus::all_computed;
};

}  // namespace

ExitStatus run_speciation_batch(std::ostream& screen, std::ostream& errors) {
    const auto stop = [&](std::string_view reason) {
        // Flushed first, so the titles written so far come before the cause when both streams
        // share a terminal.
        screen.flush();
        errors << "KELDRIX stopped: " << reason << '\n';
        return ExitStatus::stopped;
    };
    if (!has_memory_to_spare()) return stop(out_of_memory);
    try {
        // Two levels are needed because a handler does not catch what its neighbour throws:
        // converting the message may itself run out of memory. Exceptions that are neither runtime
        // errors nor std::bad_alloc pass on to the caller.
        try {
            SpeciationStore store{.data = load_thermo_tables()};
            list_data_base(store.data);
            ScreenLines lines{screen};
            const ExitStatus status = Batch{store, lines}.run();
            lines << "Stop - Program terminated.\n";
            return status;
        } catch (const std::runtime_error& error) {
            return stop(lines_to_utf8(error.what()));
        }
    } catch (const std::bad_alloc&) {
        // Also while the cause of another stop was being told.
        return stop(out_of_memory);
    }
}

}  // namespace vantorel::speciation
