/*
 * Tests ReportFolder in a fresh temporary folder that already holds an earlier report and an
 * unrelated file, and that is deleted when each test ends. One test shows that after
 * RememberNewReports, RemoveNewReports deletes only the files the run created, while keeping the
 * report it overwrote (in its new text) and the foreign file. The other shows that without that
 * call, RemoveNewReports deletes nothing.
 */
#include "report_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ReportFolderTest : public ::testing::Test {
  protected:
    ReportFolderTest()
        : m_path(fs::temp_directory_path() /
                 ("quenmar-report-folder-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path);
        // A report of an earlier run, and a file of someone else's.
        Put("earlier.txt", "earlier\r\n");
        Put("notes.csv", "notes\n");
    }
    ~ReportFolderTest() override { fs::remove_all(m_path); }

    void Put(const std::string& strName, const std::string& strText) const {
        // Binary mode writes the text exactly as given, "\r\n" included.
        std::ofstream(m_path / strName, std::ios::binary) << strText;
    }
    std::string Text(const std::string& strName) const {
        std::ifstream in(m_path / strName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The files in the folder, in name order, temporary ones included.
    std::string Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        // Sorting is needed because directory_iterator yields entries in no fixed order.
        std::sort(names.begin(), names.end());
        std::string strNames;
        for (const auto& strName : names) strNames += strName + " ";
        return strNames;
    }

    fs::path m_path;
};

TEST_F(ReportFolderTest, cancelled_run_removes_the_reports_it_made_and_keeps_what_it_replaced) {
    ReportFolder folder;
    std::string strError;
    ASSERT_EQ(folder.Open(m_path.string(), strError), ReportFolder::Opened::Yes) << strError;
    // This is called before the writes, so they count as this run's new reports.
    folder.RememberNewReports();
    ASSERT_TRUE(folder.Write("new-1.txt", "one\r\n"));
    ASSERT_TRUE(folder.Write("earlier.txt", "replaced\r\n"));
    ASSERT_TRUE(folder.Write("new-2.txt", "two\r\n"));
    // Names lists temporary files too, so this also checks that none are left after the writes.
    EXPECT_EQ(Names(), "earlier.txt new-1.txt new-2.txt notes.csv ");

    folder.RemoveNewReports();
    EXPECT_EQ(Names(), "earlier.txt notes.csv ");
    // A replaced report cannot come back; it stays whole, in its new text.
    EXPECT_EQ(Text("earlier.txt"), "replaced\r\n");
    EXPECT_EQ(Text("notes.csv"), "notes\n");
}

TEST_F(ReportFolderTest, folder_that_does_not_remember_removes_nothing) {
    ReportFolder folder;
    std::string strError;
    ASSERT_EQ(folder.Open(m_path.string(), strError), ReportFolder::Opened::Yes) << strError;
    ASSERT_TRUE(folder.Write("new-1.txt", "one\r\n"));
    folder.RemoveNewReports();
    EXPECT_EQ(Names(), "earlier.txt new-1.txt notes.csv ");
}

}  // namespace
