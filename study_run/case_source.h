#pragma once
// Where a batch's cases come from: a batch file's rows, or a pump list joined with a node-load
// table. One at a time, in the order the outputs list them.

#include "check_pool.h"

class CaseSource {
  public:
    virtual ~CaseSource() = default;
    // Moves to the next case; false at the end.
    virtual bool NextCase() = 0;
    // Fills a job from the case NextCase moved to.
    virtual void Fill(BatchJob& job) = 0;
};
