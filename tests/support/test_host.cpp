/*
 * Gives the host a data folder that lives as long as it does, and sorts log messages by severity.
 */
#include "support/test_host.h"

#include <cstdlib>
#include <filesystem>

namespace waterlab::testing {

TestHost::TestHost(std::uint32_t seed)
    : seed_(seed), temporary_(std::filesystem::temp_directory_path() / "waterlab-XXXXXX") {
  // Replaces the X's in place, so temporary_ then holds the real name.
  if (!mkdtemp(temporary_.data())) throw std::runtime_error("cannot create " + temporary_);
  folder = temporary_;
}

TestHost::~TestHost() {
  // Failing to clean up must not throw from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(temporary_, ignored);
}

void TestHost::log(Severity severity, std::string_view text) {
  if (severity == Severity::FailedLookup) failedLookups.emplace_back(text);
  if (severity == Severity::Error) errors.emplace_back(text);
  if (severity == Severity::Warning) warnings.emplace_back(text);
}

}  // namespace waterlab::testing
