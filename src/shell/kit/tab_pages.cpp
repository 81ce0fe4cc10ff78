/*
 * Buttons call Guazai, which switches the pages and queues the page's index in UIManage, whose
 * lateUpdate then changes the hints.
 */
#include "shell/kit/tab_pages.h"

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace waterlab::shell {

void GameObjectManage::start() {
  for (int i = int(m_buttons.size()) - 1; i >= 0; --i)
    m_buttons[i]->addListener([self = Ref(*this), i] { self->Guazai(i); });
}

void GameObjectManage::Guazai(int index) {
  // An index with no page hides the pages and leaves the hints alone.
  for (int page = 0; page < int(m_Item.size()); ++page) {
    m_Item[page]->setActive(page == index);
    if (page == index) node().get<UIManage>().ChangeText(index);
  }
}

void UIManage::ChangeText(int index) {
  if (index >= 0 && index < int(textitem.size())) requested_.push_back(index);
}

void UIManage::lateUpdate() {
  // Requests run in order, so 0 then 2 leaves the hints of tab 2. ChangeText has checked the range
  // that textitem[index] needs.
  for (int index : std::exchange(requested_, {})) {
    const bool plain = std::find(m_index.begin(), m_index.end(), index) != m_index.end();
    caozuo1->get<Image>().setEnabled(plain);
    setActive({caozuo2, caozuo3}, !plain);
    caozuo4->get<Text>().text = textitem[index];
  }
}

}  // namespace waterlab::shell
