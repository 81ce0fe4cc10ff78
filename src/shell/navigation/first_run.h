#pragma once

#include "engine/core/node.h"

namespace waterlab::shell {

// 记录, "record": hides the first-run panel once the marker file says that it has been confirmed.
class UI_JiLu : public Component {
 public:
  Ref<Node> panel;

  void chuangjian();  // 创建, "create": records a confirmation.

 protected:
  void onLoad() override;

 private:
  bool CreateFile(const std::string& path, const std::string& name);
  void OpinionFile(const std::string& path, const std::string& name);
  void LoadFile(const std::string& path, const std::string& name, const std::string& info);
  bool append(const std::string& file, const std::string& text);
};

}  // namespace waterlab::shell
