#pragma once

#include "titration_hx/common/titration_component.h"

namespace waterlab::hx {

// 实验, "experiment": the menu actions of the three titration scenes. It also keeps the data form's entries
// across a parallel determination.
class shiYan : public TitrationComponent {
 public:
  void SYNR();  // 实验内容: the content panel.
  void SYYL();  // 实验原理: the principle panel.
  void SYSJ();  // 实验数据: the data panel.

  void PXCD();  // 平行测定: again, with the entries kept.
  void PXCD_HX0() { PXCD(); }

  void CZ() { reset("HX1"); }  // 重置: again, with an empty form.
  void CZ3() { reset("HX33"); }
  void CZ_HX0();

  void Out();

 protected:
  void start() override;

 private:
  void reset(std::string_view scene);
};

}  // namespace waterlab::hx
