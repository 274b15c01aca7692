/*
 * Exercises the PDF export against real files below a fresh temporary root, from the choice of a
 * name up to the full command. Most tests prepare the Downloads folder, call the writer and then
 * check both the answer and what the folder holds. Races and write errors are produced by passing
 * a different opener, so they happen at a fixed moment instead of by chance. The last test goes
 * through the command router and points HOME at the root, which makes the command write into the
 * same folder.
 */
#include "app/pdf_export.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "app/dispatcher.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;
namespace fs = std::filesystem;
using shell::fakes::file_text;

namespace {

void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Counting or comparing the entries shows stray files that a check of the answered path alone
// would miss.
std::set<std::string> names_in(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Downloads is a child of the root, so a test can place things beside it and see whether a write
// escapes the folder.
struct PdfExport : ::testing::Test {
    fs::path root = shell::fakes::fresh_folder("pelmora-pdf-");
    fs::path downloads = root / "Downloads";
    // The bytes after the second "%" are not valid UTF-8, so a writer that treated the document as
    // text and repaired it would fail the comparison.
    const std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n%%EOF\n";

    void SetUp() override { fs::create_directories(downloads); }
    void TearDown() override { fs::remove_all(root); }
};

}  // namespace

// Each row gives the files already present, the name asked for and the name expected. With
// "report.pdf" and "report_1.pdf" present, the first two tries are refused and "report_2.pdf" is
// written. Names that leave no usable last part, such as "" or "sub/..", start directly at number
// 1 of the default stem.
TEST_F(PdfExport, the_wanted_name_or_the_first_free_number_after_it)
{
    struct Case {
        std::vector<std::string> existing;
        std::string filename;
        std::string written;
    };
    for (const auto& c : std::vector<Case> {
             { {}, "report.pdf", "report.pdf" },
             { { "report.pdf", "report_1.pdf" }, "report.pdf", "report_2.pdf" },
             { {}, "report", "report" },
             { { "report" }, "report", "report_1.pdf" },
             { { "a.b.c" }, "a.b.c", "a.b_1.c" },
             { { ".hidden" }, ".hidden", ".hidden_1.pdf" },
             { {}, "", "pelmora_analysis_1.pdf" },
             { { "pelmora_analysis_1.pdf" }, "", "pelmora_analysis_2.pdf" },
             { {}, "..", "pelmora_analysis_1.pdf" },
             { {}, "sub/..", "pelmora_analysis_1.pdf" },
             { {}, "./", "pelmora_analysis_1.pdf" },
             // Directory parts never lead out of the folder.
             { {}, "sub/report.pdf", "report.pdf" },
             { {}, "../report.pdf", "report.pdf" },
             { {}, "/tmp/report.pdf", "report.pdf" },
             { {}, "report.pdf/.", "report.pdf" },
             { { "report.pdf" }, "../../report.pdf", "report_1.pdf" },
         }) {
        // Every row needs an empty folder, because a file left by the row before would shift the
        // numbers.
        fs::remove_all(downloads);
        fs::create_directories(downloads);
        for (const auto& name : c.existing)
            put(downloads / name, "earlier " + name);

        auto written = app::write_pdf(downloads, c.filename, pdf);
        ASSERT_TRUE(written) << c.filename << ": " << written.error();
        EXPECT_EQ(*written, downloads / c.written) << c.filename;
        EXPECT_EQ(file_text(*written), pdf) << c.filename;
        // The earlier files carry their own names as content, so an overwritten or swapped file
        // shows up here.
        for (const auto& name : c.existing)
            EXPECT_EQ(file_text(downloads / name), "earlier " + name) << c.filename;
        // Exactly one entry may be added: two existing files must give three.
        EXPECT_EQ(names_in(downloads).size(), c.existing.size() + 1) << c.filename;
    }
}

// The plain name and the numbers 1 to 999 make 1000 taken names, which uses up every candidate.
// The unchanged count afterwards shows that no number beyond 999 was tried.
TEST_F(PdfExport, a_thousand_taken_names_fail_without_writing)
{
    put(downloads / "report.pdf", "x");
    for (int n = 1; n <= 999; ++n)
        put(downloads / ("report_" + std::to_string(n) + ".pdf"), "x");
    auto written = app::write_pdf(downloads, "report.pdf", pdf);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), "Too many files with similar names in Downloads folder");
    EXPECT_EQ(names_in(downloads).size(), 1000u);
}

// Creation and writing are separate steps, so a document of no bytes still has to leave its file.
TEST_F(PdfExport, an_empty_document_writes_an_empty_file)
{
    auto written = app::write_pdf(downloads, "empty.pdf", "");
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(fs::file_size(*written), 0u);
}

TEST_F(PdfExport, a_file_that_appears_after_the_name_was_chosen_is_left_alone)
{
    // Another program creates the chosen name just before this one opens it.
    int opened = 0;
    // Only the first call plants a file. The real opener then finds the name taken and answers
    // EEXIST, which sends the writer on to "report_1.pdf"; the second call opens that one
    // undisturbed.
    auto racing_open = [&](const fs::path& path) {
        if (opened++ == 0)
            put(path, "theirs");
        return app::open_new_file(path);
    };
    auto written = app::write_pdf(downloads, "report.pdf", pdf, racing_open);
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(*written, downloads / "report_1.pdf");
    EXPECT_EQ(file_text(downloads / "report.pdf"), "theirs");
    EXPECT_EQ(file_text(*written), pdf);
}

TEST_F(PdfExport, a_link_at_the_name_is_never_followed)
{
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    put(outside / "kept.txt", "kept");
    fs::create_symlink(outside / "kept.txt", downloads / "report.pdf");
    // This link's target does not exist. A check that follows links would call the name free, and
    // an ordinary creating open would make the file outside the folder; the exclusive open must
    // count the link itself as an entry.
    fs::create_symlink(outside / "planted.pdf", downloads / "report_1.pdf");

    auto written = app::write_pdf(downloads, "report.pdf", pdf);
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(*written, downloads / "report_2.pdf");
    EXPECT_EQ(file_text(outside / "kept.txt"), "kept");
    EXPECT_FALSE(fs::exists(outside / "planted.pdf"));
}

TEST_F(PdfExport, a_failed_write_leaves_no_file)
{
    // A descriptor that cannot be written to: the file exists, the write fails.
    auto read_only_open = [](const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666); };
    // The opener succeeds, so the failure comes from the write with EBADF, and the empty folder
    // below proves that the created file was removed again.
    auto written = app::write_pdf(downloads, "report.pdf", pdf, read_only_open);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), "Failed to write PDF to Downloads folder: Bad file descriptor");
    EXPECT_TRUE(names_in(downloads).empty());
}

TEST_F(PdfExport, a_missing_downloads_folder_is_a_write_failure_and_is_not_created)
{
    fs::remove_all(downloads);
    // The two names take different routes: "report.pdf" fails at the wanted name, while "" skips
    // it and fails at the first numbered one. Both must stop there with the same error instead of
    // running through the numbers.
    for (const std::string filename : { "report.pdf", "" }) {
        auto written = app::write_pdf(downloads, filename, pdf);
        ASSERT_FALSE(written) << filename;
        EXPECT_EQ(written.error(), "Failed to write PDF to Downloads folder: No such file or directory");
        EXPECT_FALSE(fs::exists(downloads)) << filename;
    }
}

TEST(PdfDownloadsFolder, home_comes_from_the_variable_else_from_the_user_database)
{
    EXPECT_EQ(app::downloads_folder("/home/rider"), fs::path("/home/rider/Downloads"));
    // The expected folder is read from the user database at run time, since the account running
    // the tests varies.
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const fs::path expected = fs::path(account->pw_dir) / "Downloads";
    EXPECT_EQ(app::downloads_folder(""), expected);
    EXPECT_EQ(app::downloads_folder(nullptr), expected);
}

// The calls add one valid argument at a time, so each error shows which check comes next.
TEST_F(PdfExport, the_command_decodes_pdf_data_then_filename_and_answers_the_path)
{
    shell::fakes::FakeApp fake(root);
    fake.mutable_context().authority = shell::fakes::grant({ "save_pdf_to_downloads" });
    fake.router().set_commands(app::command_table());
    ::setenv("HOME", root.c_str(), 1);

    const std::string prefix = "invalid args `pdfData` for command `save_pdf_to_downloads`: ";
    EXPECT_EQ(fake.call("save_pdf_to_downloads").error(), prefix + "command save_pdf_to_downloads missing required key pdfData");
    // 37 fits a byte and 256 is one above the largest, so the message must name the second
    // element.
    EXPECT_EQ(fake.call("save_pdf_to_downloads", { { "pdfData", { 37, 256 } } }).error(), prefix + "invalid value: integer `256`, expected u8");
    // With pdfData valid, the missing filename becomes the error, which fixes the decoding order.
    EXPECT_EQ(fake.call("save_pdf_to_downloads", { { "pdfData", { 37 } } }).error(),
        "invalid args `filename` for command `save_pdf_to_downloads`: command save_pdf_to_downloads missing required key filename");
    // None of the refused calls may have reached the writer.
    EXPECT_TRUE(names_in(downloads).empty());

    // The four numbers are the character codes of "%PDF", and the directory part of the filename
    // must be dropped.
    auto answer = fake.call("save_pdf_to_downloads", { { "pdfData", { 37, 80, 68, 70 } }, { "filename", "sub/report.pdf" } });
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, (downloads / "report.pdf").string());
    EXPECT_EQ(file_text(downloads / "report.pdf"), "%PDF");
}
