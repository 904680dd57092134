/*
 * Wires each button of the scene to an ad call, the consent form or a small experiment. The sums
 * and the image work are done in Workbench; this class reads the input from the scene's nodes and
 * sends the results to the log or back to the nodes. Two calculators have no button: a timer works
 * them out again and again while the scene lives.
 */
#include "services/dev/test_scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/text/parse.h"
#include "app/widgets/card_sprites.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/platform.h"
#include "services/ads/ads_manager.h"
#include "services/consent/consent_manager.h"

namespace quenby {
namespace {

// Seven significant digits without trailing zeros: 0.5 gives "0.5", while 12345678 turns to the
// exponent form "1.234568e+07".
std::string Figure(double value) {
  return QString::number(value, 'g', 7).toStdString();
}

}  // namespace

TestScene::TestScene(Node node) : View(node), _openedAt(Clock::Time()) {
  AdsManager& ads = AdsManager::GetInstance();
  OnClick("showAds", [this] { OnShowAdsButtonClick(); });
  OnClick("testHalvex", [&ads] { ads.ForceShowInterstitialAds(AdProvider::HALVEX); });
  OnClick("testVantor", [&ads] { ads.ForceShowInterstitialAds(AdProvider::VANTOR); });
  OnClick("rewarded", [&ads] { ads.ShowRewardedAds(); });
  OnClick("rewardedInterstitial", [&ads] { ads.ShowRewardedInterstitialAds(); });
  OnClick("testConsent", [] { ConsentManager::GetInstance().TestLoadForm(); });
  OnClick("simulate", [this] { DoTest(); });
  OnClick("cardFaces", [this] { ShowCardFaces(); });
  OnClick("trim", [this] { DoTrimImage(); });
  OnClick("points", [this] { TestSp(); });
  OnClick("aquarium", [this] { TestAquariumWater(); });
  // Polling picks up edits to the count and tier fields within a tenth of a second, so the fields
  // need no change handlers.
  Every(0.1, [this] {
    Calculate("gold", Workbench::GoldYield);
    Calculate("supply", Workbench::SupplyYield);
  });
}

TestScene::~TestScene() {
  Log::Info("total: 0 Time passed " + Figure(Clock::Time() - _openedAt));
}

void TestScene::OnShowAdsButtonClick() {
  AdsManager& ads = AdsManager::GetInstance();
  // Asking is what makes the adapters load.
  ads.CanShowInterstitial() ? ads.ForceShowInterstitialAds() : Log::Info("load interstitial ads");
}

// Logs the hits of the target, then of the six others together, as a share of all draws. With 1000
// rounds of 10 draws, 48 hits give 48 * 100.0 / 1000 / 10 = 0.48%.
void TestScene::DoTest() {
  const int rounds = GetNode().Get("testCount").AsInt();
  const int perRound = GetNode().Get("cardUsePerRound").AsInt();
  const auto counts = Workbench::SimulateDraws(rounds, perRound);
  for (const int count : {counts.target, counts.others}) {
    // Plain results go out as errors because the console paints that level red, which makes them
    // stand out. The factor 100.0 comes first so that both divisions are done in floating point.
    Log::Error(std::to_string(count) + " " + Figure(count * 100.0 / rounds / perRound) + "%");
  }
}

void TestScene::ShowCardFaces() {
  std::vector<std::string> faces;
  for (const int id : {10, 11, 1, 17, 18})
    faces.push_back(CardsSpriteHolder::GetCardSprite(id, false));
  GetNode().Set("faces", faces);
}

// Trims every picture of the input folder into a PNG of the same base name. It is a coroutine that
// pauses after each picture, so a long list does not hold up the main thread in one stretch.
Sequence TestScene::DoTrimImage() {
  // Where the program lies, where it keeps its files, its cache and its built-in files.
  for (const QString& folder :
       {QCoreApplication::applicationDirPath(), QString::fromStdString(Platform::DataFolder()),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation), QString(":/")}) {
    Log::Info(folder.toStdString());
  }
  const QDir data(QString::fromStdString(Platform::DataFolder()));
  const QString input = data.filePath("Resources/New Folder");
  const QString output = input + "/New Folder";
  // This makes missing parents too, so the input folder exists afterwards even if it was absent,
  // and the list below is then empty.
  data.mkpath(output);
  // Only files are listed, which keeps the output folder, itself inside the input folder, out of
  // the work.
  const QFileInfoList pictures = QDir(input).entryInfoList(QDir::Files);
  for (const QFileInfo& picture : pictures) {
    const std::string target = (output + '/' + picture.completeBaseName()).toStdString() + ".png";
    if (!Workbench::TrimImage(picture.filePath().toStdString(), target)) {
      Log::Info("Could not make " + target);
    }
    co_await Wait(0.05);
  }
}

void TestScene::TestSp() {
  for (const char* line : {"point8k: 60000", "point4k: 0", "rate Duplicate 4k: 38.46154%"}) {
    Log::Error(line);
  }
}

void TestScene::TestAquariumWater() {
  // 2.7777777 ml a second over 28800 seconds is about 80 litres, and leaves about 726 of the 1000
  // parts. The lines below are fixed text, so they must be changed together with these arguments.
  const double dirt = Workbench::DirtAfterWaterChange(2.7777777, 8 * 60 * 60);
  for (const char* line : {"mlPerSecond: 2.7777777", "badThing: 1000", "time change water: 8hrs",
                           "water changed: 80L"}) {
    Log::Error(line);
  }
  Log::Error("badThing: " + Figure(dirt));
}

// A field that is no number, or no tier, counts as 0.
void TestScene::Calculate(const char* calculator,
                          Workbench::Yield (*yieldOf)(const Workbench::Buildings&)) {
  // The name finds the panel, whose fields are numbered by kind: "count0" and "tier0" up to
  // "count2" and "tier2". For gold, one building of kind 0 and tier 2 shows a buff of 20%, a total
  // of 39000 * 1.2 = 46800, 6 tiles and 7800 per tile.
  const Node panel = Find(calculator);
  Workbench::Buildings buildings;
  for (size_t kind = 0; kind < buildings.size(); ++kind) {
    const auto field = [&](const char* name) {
      return panel.Find<Text>(name + std::to_string(kind)).GetText();
    };
    const int tier = Utility::ParseInt(field("tier"));
    // The tier becomes a column index into tables of three, so it must be brought into range here;
    // nothing checks it later.
    buildings[kind] = {QString::fromStdString(field("count")).toFloat(),
                       tier >= 0 && tier <= 2 ? tier : 0};
  }
  const Workbench::Yield yield = yieldOf(buildings);
  panel.Set("buff", Figure(yield.buffPercent) + "%");
  panel.Set("total", Figure(yield.total));
  panel.Set("tiles", Figure(yield.tiles));
  panel.Set("perTile", yield.tiles == 0 ? "-" : Figure(yield.total / yield.tiles));
}

}  // namespace quenby
