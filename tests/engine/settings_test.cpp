/*
 * Checks that settings reach the host's folder and come back with their types, and that damaged
 * files, missing folders and unsuitable addresses do not stop the run. A second Settings on the
 * same host plays the part of the next run.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/fixture.h"

namespace waterlab::testing {
namespace {

using ::testing::SizeIs;

TEST(Settings, OutliveTheRunWithTheirTypesUntilDeleted) {
  TestHost host;
  Settings first(host);
  first.set("text", "水样");
  first.set("int", 3);
  first.set("float", 2.f);
  Settings second(host);
  EXPECT_EQ(second.get<std::string>("text", ""), "水样");
  EXPECT_EQ(second.get("int", 0), 3);
  EXPECT_EQ(second.get("float", 0.f), 2);
  // A value of another type counts as absent, so the default comes back.
  EXPECT_EQ(second.get("text", 7), 7);
  second.deleteAll();
  EXPECT_EQ(Settings(host).get("int", 0), 0);
}

TEST(Settings, RunOnWithADamagedFileOrNoFolder) {
  TestHost host;
  std::ofstream(host.folder + "/settings.json") << R"({"int": 3, "cut off)";
  Settings settings(host);
  EXPECT_EQ(settings.get("int", 0), 0);
  host.folder += "/missing";
  // Nothing can be written now, but the value stays readable in memory.
  settings.set("int", 4);
  EXPECT_EQ(settings.get("int", 0), 4);
  EXPECT_THAT(host.errors, SizeIs(2));
}

TEST(WebPages, OnlyHttpAddressesAreOpened) {
  Fixture lab;
  for (const char* address :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https://example.org/a b;c"})
    lab.app.openWebPage(address);
  EXPECT_THAT(lab.host.openedPages, ::testing::ElementsAre("https://example.org/a b;c"));
}

}  // namespace
}  // namespace waterlab::testing
