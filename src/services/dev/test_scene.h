// The developer's workbench: small tools that report to the log.
#pragma once

#include "engine/ui/view.h"
#include "services/dev/workbench.h"

namespace quenby {

class TestScene : public View {
 public:
  explicit TestScene(Node node);
  ~TestScene() override;

 private:
  void OnShowAdsButtonClick();
  void DoTest();
  void ShowCardFaces();
  Sequence DoTrimImage();
  void TestSp();
  void TestAquariumWater();
  void Calculate(const char* calculator, Workbench::Yield (*yieldOf)(const Workbench::Buildings&));

  double _openedAt;
};

}  // namespace quenby
