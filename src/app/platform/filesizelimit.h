#pragma once

// A write past the process's file-size limit fails with "File too large", as a write to a
// full disk does, instead of ending the program: the save or settings write that meets
// it reports the failure and the operator's test stays on screen. Called once, at start.
void failWritesPastTheFileSizeLimit();
