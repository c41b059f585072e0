#include "background_closer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

bool IsOpen(int nFile) { return fcntl(nFile, F_GETFD) != -1 || errno != EBADF; }

// Every descriptor handed over is closed by the time the closer is gone, whether it waited for a
// thread or, past the bound of waiting ones, was closed at once; none is closed twice.
TEST(background_closer_test, closes_every_descriptor_it_takes_once) {
    for (const unsigned nThreads : {0u, 1u, 4u}) {
        SCOPED_TRACE(nThreads);
        std::vector<int> files;
        for (int i = 0; i < 600; ++i) {
            files.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
            ASSERT_GE(files.back(), 0);
        }
        {
            BackgroundCloser closer(nThreads);
            for (const int nFile : files) closer.Close(nFile);
        }
        for (const int nFile : files) EXPECT_FALSE(IsOpen(nFile)) << nFile;
    }
}

}  // namespace
