/*
 * Checks reading, writing, appending, copying, listing and printing against real files and pipes.
 * A test that touches the disk begins with a Sandbox, so that relative names are looked up in its
 * folder, then puts raw bytes there and compares what comes back. Faults arrive as DeviceError,
 * either thrown, and then caught by error_of or failure_of, or passed to a handler that answers
 * with retry or skip. FullDisk and StandIn make a fault for as long as they live, so their scope
 * and order of declaration are part of the test.
 */
#include "console/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <gmock/gmock.h>

#include "console/printer.h"
#include "tests/support/full_disk.h"
#include "tests/support/not_files.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Nothing thrown gives nullopt, which equals no code, so a step that wrongly succeeds fails the
// comparison. An exception of another type passes through and fails the test.
std::optional<ErrorCode> error_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const DeviceError& error) {
        return error.error_code();
    }
    return std::nullopt;
}

// Keeps the whole error, so that its message and explanation can be examined after the step has
// ended.
std::optional<DeviceError> failure_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const DeviceError& error) {
        return error;
    }
    return std::nullopt;
}

/// More than any line of these tests.
constexpr std::size_t roomy = 1 << 20;

// at_end and read_line must agree: if a line were promised and none came, value() would throw and
// the test would fail.
std::vector<std::string> lines_of(InputFile& file) {
    std::vector<std::string> lines;
    while (!file.at_end()) lines.emplace_back(file.read_line(roomy).value().text);
    return lines;
}

// The record is complete in memory before append_records sees it. The line end given here as LF
// reaches the file as CR LF.
void append_line(std::string_view name, std::string_view line) {
    StringWriter record;
    record << line << '\n';
    append_records(name, record);
}

TEST(Files, ReadsEveryKindOfLineEndInAnyCaseOfName) {
    Sandbox sandbox;
    // Longer than three reads of 64 KiB, so the line has to be put together from several.
    const std::string long_line(200'000, 'x');
    // With or without a last line end the file has four lines. The byte 1A ends the text and adds
    // no line of its own.
    for (const std::string ending : {"", "\r\n", "\n", "\x1A", "\r\n\x1A"}) {
        sandbox.write("Wells.h2o", "a\r\n\n" + long_line + "\nlast" + ending);
        InputFile file{"a:WELLS.H2O"};
        EXPECT_THAT(lines_of(file), ElementsAre("a", "", long_line, "last"));
        // Reading on after the end is no error and leaves the line number where it was.
        EXPECT_EQ(file.read_line(roomy), std::nullopt);
        EXPECT_EQ(file.line_number(), 4);
    }
}

TEST(Files, OfNamesThatDifferOnlyInCaseTakesTheOneInCapitals) {
    Sandbox sandbox;
    // On a file system that tells case apart these are eight files. Each holds its own name, so
    // the line read shows which one was opened.
    for (const char* name : {"WELLS.H2O", "wells.h2o", "Wells.H2O", "WELLS.h2o", "wElls.H2o",
                             "WeLLs.h2O", "wellS.H2O", "WELLs.h2o"}) {
        sandbox.write(name, name);
    }
    // A file of exactly this spelling exists too, yet the one in capitals is preferred.
    InputFile file{"wells.h2o"};
    EXPECT_THAT(lines_of(file), ElementsAre("WELLS.H2O"));
}

TEST(Files, TakesCrAloneAsALineEndAndCrLfAsOne) {
    Sandbox sandbox;
    // The first read ends between the CR and the LF of a pair.
    const std::string long_line(64 * 1024 - 1, 'x');
    // In "a\r\r\nb\n\r" the first CR ends "a", the CR LF ends an empty line, the LF ends "b" and
    // the last CR ends another empty line: four in all, as LF CR is not a pair.
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\r\nb\n\r", {"a", "", "b", ""}},
        {"a\r\x1A", {"a"}},
        {long_line + "\r\nz\r", {long_line, "z"}},
        {long_line + "\rz", {long_line, "z"}},
    };
    for (const auto& each : cases) {
        sandbox.write("A.TXT", each.bytes);
        InputFile file{"A.TXT"};
        EXPECT_EQ(lines_of(file), each.lines) << ::testing::PrintToString(each.bytes.substr(0, 12));
        EXPECT_EQ(file.read_line(roomy), std::nullopt);
        EXPECT_EQ(file.line_number(), static_cast<int>(each.lines.size()));
    }
}

TEST(Files, ALineLongerThanItsReaderTakesComesCutAndCountsAsOne) {
    Sandbox sandbox;
    using Line = std::pair<std::string, bool>;  // what is held of it, and whether it was cut
    // Its length is the limit given to read_line. "abcd" just fits and is not cut; of "abcde" the
    // first four are returned as cut, the "e" is dropped, and the next read begins with the next
    // line.
    const std::string four = "abcd";
    // The part to be dropped is itself longer than several reads, so the search for the line end
    // must go on across them.
    const std::string long_line = four + std::string(300'000, 'x');
    const struct {
        std::string bytes;
        std::vector<Line> lines;
    } cases[] = {
        {"abcd\r\nef\r\n", {{"abcd", false}, {"ef", false}}},
        {"abcde\r\nf", {{"abcd", true}, {"f", false}}},
        {"abcdef", {{"abcd", true}}},
        {"abcde\r", {{"abcd", true}}},
        {"abcd\x1A", {{"abcd", false}}},
        {long_line + "\rz\n" + long_line + "\r\n\x1A",
         {{"abcd", true}, {"z", false}, {"abcd", true}}},
        {long_line + "\x1A", {{"abcd", true}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.bytes.substr(0, 12)));
        sandbox.write("A.TXT", each.bytes);
        InputFile file{"A.TXT"};
        std::vector<Line> lines;
        while (const auto line = file.read_line(four.size())) {
            lines.emplace_back(line->text, line->is_cut);
        }
        EXPECT_EQ(lines, each.lines);
        EXPECT_EQ(file.line_number(), static_cast<int>(each.lines.size()));
        EXPECT_TRUE(file.at_end());
    }
}

TEST(Files, ALongLineComesInPartsAndIsCopiedWhole) {
    Sandbox sandbox;
    const std::string long_line(1'000'000, 'x');
    sandbox.write("A.TXT", "ab" + long_line + "\nc\n" + long_line);
    InputFile file{"A.TXT"};
    // The first line has 1,000,002 characters and comes as 400,000, 400,000 and 200,002. The third
    // has 1,000,000 and ends with a part of 200,000. The line number stays the same through all
    // parts of a line.
    std::vector<std::pair<std::size_t, int>> parts;  // each one's length, and the line counted
    while (const auto part = file.read_part(400'000)) {
        // A full part means here that more follows, because neither long line is a multiple of
        // 400,000 characters. Other lengths could end with a full part.
        EXPECT_EQ(part->is_cut, part->text.size() == 400'000);
        parts.emplace_back(part->text.size(), file.line_number());
    }
    EXPECT_THAT(parts, ElementsAre(std::pair{400'000U, 1}, std::pair{400'000U, 1},
                                   std::pair{200'002U, 1}, std::pair{1U, 2}, std::pair{400'000U, 3},
                                   std::pair{400'000U, 3}, std::pair{200'000U, 3}));

    // Copying turns the LF into CR LF and gives the last line the end that it lacked.
    copy_file("A.TXT", "B.TXT");
    EXPECT_EQ(sandbox.read("B.TXT"), "ab" + long_line + "\r\nc\r\n" + long_line + "\r\n");
}

TEST(Files, ARecordStartsOnALineOfItsOwn) {
    Sandbox sandbox;
    // All four must give the same bytes: a missing line end is supplied, and an end mark 1A is
    // taken away, since a record behind it would not be read.
    for (const char* before : {"old\r\n", "old", "old\x1A", "old\r\n\x1A"}) {
        sandbox.write("a.txt", before);
        append_line("A.TXT", "new");
        EXPECT_EQ(sandbox.read("a.txt"), "old\r\nnew\r\n");
    }
    // A file whose lines end with LF or CR alone gets no empty line before the record.
    for (const char* before : {"old\n", "old\r", "old\r\x1A"}) {
        sandbox.write("a.txt", before);
        append_line("A.TXT", "new");
        // The first four bytes are "old" and its line end, which stays as it was. The third case
        // loses its 1A here, as it must in the file.
        EXPECT_EQ(sandbox.read("a.txt"), (std::string{before, 4} + "new\r\n"));
    }
    append_line("fresh.txt", "new");
    EXPECT_EQ(sandbox.read("FRESH.TXT"), "new\r\n");
}

TEST(Files, ARetriedRecordIsAppendedOnceAndWhole) {
    Sandbox sandbox;
    sandbox.write("A.TXT", "old\r\n");
    // Optional, so that the handler can end the shortage before the step is tried again.
    std::optional<FullDisk> disk{8};
    // The file is read between the failure and the second try. Whatever was written of the record
    // must be gone by then, or the retry would put the whole record behind a broken piece of it.
    const auto make_room = [&](const DeviceError& error) {
        disk.reset();
        EXPECT_EQ(error.error_code(), ErrorCode::disk_full);
        EXPECT_EQ(sandbox.read("A.TXT"), "old\r\n");
        return Recovery::retry;
    };
    EXPECT_TRUE(attempt(make_room, [] { append_line("A.TXT", "a long record"); }));
    // An empty optional shows that the handler ran, and so that the first try did fail.
    EXPECT_FALSE(disk);
    EXPECT_EQ(sandbox.read("A.TXT"), "old\r\na long record\r\n");
}

TEST(Files, AFileStaysUntilItsSuccessorIsComplete) {
    Sandbox sandbox;
    sandbox.write("A.TXT", "old");
    {
        // Flushed but never committed, so its text must be dropped when the object goes out of
        // scope.
        OutputFile abandoned{"A.TXT"};
        abandoned << "half";
        abandoned.flush();
    }
    {
        // Declared before the file and so destroyed after it: the disk is still full while the
        // failed file is tidied away.
        const FullDisk disk{2};
        // As the handler answers with skip, commit reports the failure by returning false instead
        // of throwing.
        OutputFile failing{"A.TXT", [](const DeviceError&) { return Recovery::skip; }};
        failing << "too long";
        EXPECT_FALSE(failing.commit());
    }
    EXPECT_EQ(sandbox.read("A.TXT"), "old");
    // A.TXT is the only entry, so neither attempt left an unfinished file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator{"."}, {}), 1);

    OutputFile file{"a.txt"};
    file << "new\n";
    EXPECT_TRUE(file.commit());
    copy_file("A.TXT", "b.txt");
    EXPECT_EQ(sandbox.read("B.TXT"), "new\r\n");
}

TEST(Files, ANewFileMayBeReadAndWrittenAsFarAsTheUmaskAllows) {
    Sandbox sandbox;
    // The mask can be read only by setting it, so it is put back at once.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    // With a mask of 022 this is 0644. Files made by OutputFile and by append_records must both
    // have it, or one of them would be closed to users whom the mask lets in.
    const auto expected = static_cast<fs::perms>(0666 & ~umask);
    OutputFile file{"NEW.TXT"};
    file << "new\n";
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(fs::status("NEW.TXT").permissions(), expected);
    StringWriter records;
    records << "record\n";
    append_records("RECORDS.TXT", records);
    EXPECT_EQ(fs::status("RECORDS.TXT").permissions(), expected);
}

TEST(DeviceError, NamesTheFileAndItsFault) {
    using enum ErrorCode;
    const std::pair<ErrorCode, const char*> faults[] = {
        {device_fault, "device fault"},           {out_of_paper, "out of paper"},
        {file_not_found, "file not found"},       {disk_full, "disk full"},
        {bad_file_name, "bad file name"},         {device_unavailable, "device unavailable"},
        {permission_denied, "permission denied"}, {disk_not_ready, "disk not ready"},
        {disk_media_error, "disk error"},
    };
    for (const auto& [code, fault] : faults) {
        EXPECT_EQ(DeviceError(code, "WELLS.H2O").what(), std::string{"WELLS.H2O: "} + fault);
    }
}

TEST(Files, HostFailuresBecomeErrorCodes) {
    Sandbox sandbox;
    // Drive B is set to a folder that does not exist, which counts as a disk that is not ready.
    // Drive Q has no setting at all and is unavailable.
    sandbox.set("VANTOREL_DRIVE_B", "no-such-folder");
    sandbox.write("LOCKED", "x");
    // Readable but not writable, so it can also serve as the source of the copies below. Mode bits
    // do not hold back root, so this case needs an ordinary user.
    fs::permissions("LOCKED", fs::perms::owner_read);
    // Every write to /dev/full fails for want of space, which gives a full disk without filling
    // one.
    fs::create_symlink("/dev/full", "FULL");
    const std::pair<const char*, ErrorCode> cases[] = {
        {"B:X", ErrorCode::disk_not_ready},       {"Q:X", ErrorCode::device_unavailable},
        {"LOCKED", ErrorCode::permission_denied}, {"FULL", ErrorCode::disk_full},
        {"../X", ErrorCode::bad_file_name},       {"A:", ErrorCode::bad_file_name},
        {"X*", ErrorCode::bad_file_name},         {"A:B:X", ErrorCode::bad_file_name},
        {"DIR\\X", ErrorCode::bad_file_name},     {".X", ErrorCode::bad_file_name},
        {"X\x1F", ErrorCode::bad_file_name},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(error_of([&] { append_line(each.first, "x"); }), each.second) << each.first;
        // The source can be read, so the error comes from the target, and copying must report the
        // same code as appending.
        EXPECT_EQ(error_of([&] { copy_file("LOCKED", each.first); }), each.second) << each.first;
    }
    EXPECT_EQ(error_of([] { InputFile{"NONE"}; }), ErrorCode::file_not_found);
}

// Nothing waits on a pipe or reads a device without end, and nothing replaces what was there or
// writes through it.
TEST(Files, ANameThatIsNoFileCountsAsNoneAndIsSaidForWhatItIs) {
    Sandbox sandbox;
    // A real file of the same name in the data folder. If data_file passed over the thing in the
    // current folder and went on to this one, it would succeed and the check would fail.
    sandbox.write("data/THING", "the data folder's");
    sandbox.set("VANTOREL_DATA", "data");
    sandbox.write("SOURCE", "x");
    const auto expect_refused = [](const NotAFile& thing, std::string_view said,
                                   std::string_view use, const std::function<void()>& step) {
        const std::string sentence = "THING" + std::string{said};
        const std::optional<DeviceError> error = failure_of(step);
        ASSERT_TRUE(error.has_value()) << thing.kind << ' ' << use;
        // Only a thing without permission keeps a code of its own; the others count as files that
        // are not there.
        const ErrorCode code = thing.standing == Standing::without_permission
                                   ? ErrorCode::permission_denied
                                   : ErrorCode::file_not_found;
        EXPECT_EQ(error->error_code(), code) << thing.kind << ' ' << use;
        EXPECT_EQ(error->what(), sentence) << use;
        // For a thing without permission the explanation is compared only when it is read; when it
        // is written, only the code and what() are.
        if (thing.standing != Standing::without_permission || use.starts_with("read")) {
            EXPECT_EQ(error->explanation(), sentence) << use;
        }
    };
    for (const NotAFile& thing : stand_ins) {
        SCOPED_TRACE(thing.kind);
        StandIn stand_in{thing, "THING"};
        expect_refused(thing, thing.said, "read", [] { InputFile{"thing"}; });
        expect_refused(thing, thing.said, "read as data", [] { InputFile::data_file("THING"); });
        expect_refused(thing, thing.said, "copied", [] { copy_file("THING", "COPY"); });
        // The source has to be refused before the target is made, or an empty COPY would remain.
        EXPECT_FALSE(fs::exists("COPY"));
        // Things that have no sentence for writing are tried for reading only.
        if (thing.said_when_written.empty()) continue;
        const std::string_view said = thing.said_when_written;
        expect_refused(thing, said, "appended to", [] { append_line("THING", "x"); });
        expect_refused(thing, said, "made ready", [] { prepare_for_appending("THING"); });
        expect_refused(thing, said, "written", [] { OutputFile{"THING"}.commit(); });
        expect_refused(thing, said, "copied to", [] { copy_file("SOURCE", "THING"); });
        EXPECT_TRUE(stand_in.is_as_it_was());
    }
    // A link is removed as a file is, but a folder is not a file to remove.
    const StandIn folder{not_files[0], "THING"};
    expect_refused(not_files[0], not_files[0].said, "removed", [] { remove_file("THING"); });
}

TEST(Files, WritesThroughANamedPipeThatIsRead) {
    Sandbox sandbox;
    // The test depends on the order of the table, so the assertion below pins what stands at this
    // place.
    StandIn pipe{stand_ins[5], "PIPE"};
    ASSERT_EQ(stand_ins[5].standing, Standing::named_pipe);
    OutputFile written{"PIPE"};
    written << "first" << '\n';
    EXPECT_TRUE(written.commit());
    append_line("PIPE", "second");
    // Making a pipe ready must send nothing into it: the text received is just the two lines.
    prepare_for_appending("PIPE");
    EXPECT_EQ(pipe.received(), "first\r\nsecond\r\n");
    // Had commit put a finished file in the place of the old one, as it does for files, an
    // ordinary file would stand here.
    EXPECT_EQ(fs::symlink_status("PIPE").type(), fs::file_type::fifo);
}

TEST(Files, TooManyOpenFilesAreSaidSo) {
    Sandbox sandbox;
    sandbox.write("A", "a");
    // The undefined-behaviour sanitizer needs a descriptor the first time it checks the type of
    // an object, so each kind is met once while there is room.
    const auto read_a = [] { InputFile{"A"}; };
    const auto write_b = [] { append_line("B", "b"); };
    read_a();
    write_b();
    // The failing path is run once as well, since the steps below will throw.
    failure_of([] { InputFile{"NONE"}; });
    rlimit room{};
    ::getrlimit(RLIMIT_NOFILE, &room);
    // The system gives out the lowest free number, so every number below it is in use. As the
    // limit is one more than the highest number allowed, setting it to this one leaves none: if 5
    // is free, only 0 to 4 are allowed and all are taken.
    const int lowest_free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowest_free);
    rlimit none_left = room;
    // Only the soft limit is lowered. The hard one stays, so the old value can be set again.
    none_left.rlim_cur = static_cast<rlim_t>(lowest_free);
    ::setrlimit(RLIMIT_NOFILE, &none_left);
    // Both failures are kept and looked at after the limit is restored, so that the checks can
    // open what they need.
    const std::optional<DeviceError> read = failure_of(read_a);
    const std::optional<DeviceError> written = failure_of(write_b);
    ::setrlimit(RLIMIT_NOFILE, &room);

    for (const auto& [error, name] : {std::pair{read, "A"}, std::pair{written, "B"}}) {
        ASSERT_TRUE(error.has_value()) << name;
        EXPECT_EQ(error->what(), std::string{name} + ": too many open files");
        EXPECT_EQ(error->explanation(), error->what());
        EXPECT_EQ(error->error_code(), ErrorCode::disk_media_error) << "tried again when ready";
    }
}

TEST(Files, ListsADriveAndFindsDataFiles) {
    Sandbox sandbox;
    // The pattern leaves out ALPHA.CHK and TABLE, and HERE.H2O is not on drive B. The name in
    // small letters is listed in capitals, and the list is sorted.
    for (const char* name : {"b/wells.h2o", "b/ALPHA.H2O", "b/ALPHA.CHK", "b/TABLE", "HERE.H2O"}) {
        sandbox.write(name, name);
    }
    sandbox.set("VANTOREL_DRIVE_B", "b");
    EXPECT_THAT(list_files("B:*.H2O"), ElementsAre("ALPHA.H2O", "WELLS.H2O"));

    StringWriter listing;
    // Of twelve names the listing ends with eight untold, so four are shown.
    write_listing(listing, std::vector<std::string>(12, "A.H2O"), 1);
    EXPECT_THAT(listing.text(), ::testing::EndsWith("A.H2O          and 8 more\r\n"));

    sandbox.set("VANTOREL_DATA", "b");
    EXPECT_EQ(InputFile::data_file("TABLE").read_line(roomy)->text, "b/TABLE");
    // A file in the current folder comes before one in the data folder, even if its name is in
    // small letters.
    sandbox.write("table", "mine");
    EXPECT_EQ(InputFile::data_file("TABLE").read_line(roomy)->text, "mine");
}

TEST(Files, AMissingDataFileSaysWhereItWasLookedFor) {
    Sandbox sandbox;
    fs::create_directory("data");
    sandbox.write("file", "");
    // The ending depends on the setting: none, a folder that exists, one that does not, and a file
    // where a folder should be.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "/share/vantorel.\nVANTOREL_DATA can name another."},
        {"data", "data folder, data,\nthat VANTOREL_DATA names."},
        {"gone", "data folder, gone,\nthat VANTOREL_DATA names and that does not exist."},
        {"file", "data folder, file,\nthat VANTOREL_DATA names and that is not a folder."},
    };
    for (const auto& [data_folder, ending] : cases) {
        sandbox.set("VANTOREL_DATA", data_folder);
        try {
            InputFile::data_file("none");
            ADD_FAILURE() << "found";
        } catch (const DeviceError& error) {
            EXPECT_EQ(error.error_code(), ErrorCode::file_not_found);
            EXPECT_THAT(error.what(), ::testing::StartsWith("NONE: file not found\nLooked for in "
                                                            "the current folder, " +
                                                            sandbox.folder().string() + ",\n"));
            EXPECT_THAT(error.explanation(), ::testing::EndsWith(ending));
        }
    }
}

TEST(Printer, GoesOnWhereItStoppedOnceTheFaultIsMended) {
    Sandbox sandbox;
    sandbox.set("VANTOREL_PRINTER", "no-such-folder/printer");
    std::vector<ErrorCode> codes;
    // The setting is looked up anew at each try. The missing folder gives a device fault, the
    // handler then points to /dev/full, which gives out of paper, and after the second call the
    // printing goes through.
    Printer printer{[&](const DeviceError& error) {
        codes.push_back(error.error_code());
        sandbox.set("VANTOREL_PRINTER", codes.size() == 1 ? "/dev/full" : "");
        return Recovery::retry;
    }};
    printer << "page" << 1 << '\n' << form_feed;
    EXPECT_THAT(codes, ElementsAre(ErrorCode::device_fault, ErrorCode::out_of_paper));
    // Tried three times but printed once, with nothing lost or doubled. The number brings its own
    // space on either side.
    EXPECT_EQ(sandbox.printed(), "page 1 \r\n\f");

    std::filesystem::remove("PRINTER.TXT");
    const StandIn folder{not_files[0], "PRINTER.TXT"};
    std::vector<std::string> told;
    // The printer is a temporary that ends with this statement, so all it has to tell has been
    // told before the check. One entry means that after skip it did not ask again.
    Printer{[&](const DeviceError& error) {
        told.push_back(error.explanation());
        return Recovery::skip;
    }} << "page";
    EXPECT_THAT(told, ElementsAre("PRINTER.TXT is a folder, not a file"));
}

// The reader takes a little and goes, while the rest waits in a pipe that holds one page.
TEST(Files, APipeWhoseReaderLeavesFailsToBeWrittenAndEndsNothing) {
    Sandbox sandbox;
    ASSERT_EQ(::mkfifo("RESULTS.OUT", 0666), 0);
    // Without O_NONBLOCK, opening the reading end would wait for a writer, and the writer starts
    // only later in this same thread.
    Descriptor reader{::open("RESULTS.OUT", O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    ASSERT_TRUE(reader);
    // The text of over a million characters cannot fit into 4096 bytes, so the writer is still at
    // work when the reader leaves.
    ASSERT_GT(::fcntl(reader.number(), F_SETPIPE_SZ, 4096), 0);
    std::jthread leaving{[&reader] {
        // The descriptor does not block, so a read before any text had come would return at once
        // with nothing. Polling without a time limit waits for the first bytes.
        pollfd readable{reader.number(), POLLIN, 0};
        ::poll(&readable, 1, -1);
        std::string some;
        read_some(reader.number(), some, 100);
        reader = Descriptor{};
    }};
    // Writing to a pipe that has lost its last reader raises SIGPIPE, which by default ends the
    // process. It has to arrive as a DeviceError instead.
    const auto failure = failure_of([] {
        OutputFile file{"RESULTS.OUT"};
        file << std::string(roomy, 'x') << '\n';
        file.commit();
    });
    leaving.join();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->explanation(), "RESULTS.OUT is a named pipe that nothing reads");
}

// Nothing waits for it to be switched on.
TEST(Printer, ANamedPipeThatNothingReadsIsAPrinterThatIsNotOn) {
    Sandbox sandbox;
    // Opening such a pipe for writing would normally block until a reader came, so a printer that
    // waited would hang here.
    const StandIn pipe{stand_ins[4], "PRINTER.TXT"};
    ASSERT_EQ(stand_ins[4].standing, Standing::pipe_without_reader);
    std::vector<std::pair<ErrorCode, std::string>> told;
    Printer{[&](const DeviceError& error) {
        told.emplace_back(error.error_code(), error.explanation());
        return Recovery::skip;
    }} << "page";
    EXPECT_THAT(told, ElementsAre(std::pair{ErrorCode::out_of_paper,
                                            "PRINTER.TXT is a named pipe that nothing reads"}));
}

}  // namespace
}  // namespace vantorel::test
