/*
 * At load, creates the marker file if it is missing and looks in it for the confirmation line that
 * hides the panel; chuangjian appends that line, which counts from the next load.
 */
#include "shell/navigation/first_run.h"

#include <fstream>
#include <sstream>

#include "engine/application.h"

namespace waterlab::shell {
namespace {

constexpr char kMarkerFile[] = "Wexo.txt";
constexpr char kConfirmation[] = "NEW";

std::string join(const std::string& path, const std::string& name) { return path + "//" + name; }

}  // namespace

void UI_JiLu::onLoad() {
  const std::string folder = app().host().dataFolder();
  if (CreateFile(folder, kMarkerFile)) OpinionFile(folder, kMarkerFile);
}

void UI_JiLu::chuangjian() { LoadFile(app().host().dataFolder(), kMarkerFile, kConfirmation); }

bool UI_JiLu::CreateFile(const std::string& path, const std::string& name) {
  // Opening for append creates a missing file, and the empty text leaves it empty.
  return std::ifstream(join(path, name)) || append(join(path, name), "");
}

void UI_JiLu::OpinionFile(const std::string& path, const std::string& name) {
  std::ifstream file(join(path, name), std::ios::binary);
  if (!file) return app().host().log(Severity::Error, "没有找到文件");
  for (std::string upToLineFeed; std::getline(file, upToLineFeed);) {
    // The file is read in binary, so a carriage return before the line feed is kept; splitting
    // there too lets NEW match with either line ending.
    std::istringstream lines(upToLineFeed);
    for (std::string line; std::getline(lines, line, '\r');)
      if (line == kConfirmation) return panel->setActive(false);
  }
}

void UI_JiLu::LoadFile(const std::string& path, const std::string& name, const std::string& info) {
  append(join(path, name), info + '\n');
}

bool UI_JiLu::append(const std::string& file, const std::string& text) {
  std::ofstream stream(file, std::ios::app | std::ios::binary);
  stream << text;
  // Closing flushes the buffered text, so a failed write shows in the stream's state before it is
  // tested.
  stream.close();
  if (stream)
    app().host().dataFolderChanged();
  else
    app().host().log(Severity::Error, "cannot write " + file);
  return bool(stream);
}

}  // namespace waterlab::shell
