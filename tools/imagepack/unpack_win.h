// Writing the package's pictures into the folder that holds the package program.
#pragma once

namespace alm::imagepack {

// Also the package program's exit code.
enum class UnpackResult { Done = 0, NoPayload = 1, Damaged = 2, WriteFailed = 3 };

// Existing files of the same names are replaced; a damaged payload writes nothing.
UnpackResult UnpackBesideProgram();

}  // namespace alm::imagepack
