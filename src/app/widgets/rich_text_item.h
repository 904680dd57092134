// A message on the felt that pops in, is typed out, or is erased from both ends. Its node is a
// MessageLabel.qml, or anything else with a `text`. Each call ends the effect before it.
#pragma once

#include <string>
#include <string_view>

#include "app/widgets/base_ui_controller.h"

namespace quenby {

class RichTextItem : public BaseUiController {
 public:
  explicit RichTextItem(Node node) : BaseUiController(node) {}

  void ShowCustom(std::string_view customRank);
  // Changes the words of a message that is up, without popping it in again; one that is not up
  // pops in as with ShowCustom.
  void Retext(std::string_view text);
  // Types 20 letters a second, times `speedFactor`.
  Sequence ShowCustomTextAnim1(std::string customText, double speedFactor = 1);
  Sequence ShowNotQualified(double speedFactor = 1);

  // Leaves the label empty, and hides one that already was.
  Sequence AnimDismiss1(double speedFactor = 1);
  void Dissmiss() { SetActive(false); }

 private:
  Sequence Type(std::string text, double speedFactor);
  Sequence Erase(double speedFactor);
  double LettersThisFrame(double speedFactor) const;

  Text _label{GetNode()};
};

}  // namespace quenby
