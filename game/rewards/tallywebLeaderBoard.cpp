/*
 * Sends scores to the leaderboard service, downloads its lists and turns the reply into records.
 * LoadScores and the AddScore overloads pass the throttle, build an address and start a routine;
 * each of these ends in Download, which leaves the reply in highScores. The To... methods parse
 * that text anew on each call, so they show whatever the last finished request left there.
 * OnCreate must have read the settings before an address is built.
 */
#include "game/rewards/tallywebLeaderBoard.h"

#include <algorithm>
#include <utility>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/WaitDone.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/ClaimInstance.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(tallywebLeaderBoard, engine::Component)

void tallywebLeaderBoard::Describe(engine::ClassBuilder<tallywebLeaderBoard>& c) {
  c.Method("LoadScores", &tallywebLeaderBoard::LoadScores);
}

void tallywebLeaderBoard::OnCreate() {
  // A copy that loses the claim stops here, before it is marked persistent or reads any setting.
  if (!ClaimInstance(instance, *this)) return;
  gameObject().MarkPersistent();
  _lastRequest = engine::Clock::Now();
  tallywebWebserviceURL = engine::Settings::Get(kServerSetting) + "/lb/";
  publicCode = engine::Settings::Get(kPublicCodeSetting);
  privateCode = engine::Settings::Get(kPrivateCodeSetting);
}

void tallywebLeaderBoard::OnStart() { highScores.clear(); }

std::string tallywebLeaderBoard::FullListUrl() const { return tallywebWebserviceURL + publicCode + "/pipe"; }

std::string tallywebLeaderBoard::SingleScoreUrl(std::string_view playerName) const {
  return tallywebWebserviceURL + publicCode + "/pipe-get/" + engine::Http::Escape(playerName);
}

std::string tallywebLeaderBoard::AddScoreUrl(std::string_view playerName, int totalScore) const {
  // The name is cleaned first and escaped second: "Ann/Lee" with 1200 ends the address in
  // "/add-pipe/AnnLee/1200".
  return tallywebWebserviceURL + privateCode + "/add-pipe/" + engine::Http::Escape(Clean(playerName)) + "/" +
         std::to_string(totalScore);
}

void tallywebLeaderBoard::LoadScores() {
  if (TooManyRequests()) return;
  StartRoutine(GetScores());
}

engine::Routine tallywebLeaderBoard::GetScores() {
  co_await Download(FullListUrl(), true);
  // Raised after a failed download too, because Download returns normally then; listeners must
  // expect an empty highScores.
  EventManager::Trigger(kFetchedEvent);
}

engine::Routine tallywebLeaderBoard::GetSingleScore(std::string playerName) {
  // Does not pass TooManyRequests, so it neither counts towards a burst nor is refused. Its reply
  // takes the place of a full list held in highScores.
  co_await Download(SingleScoreUrl(playerName), true);
}

void tallywebLeaderBoard::AddScore(const std::string& playerName, int totalScore) {
  if (TooManyRequests()) return;
  StartRoutine(AddScoreWithPipe(AddScoreUrl(playerName, totalScore)));
}

void tallywebLeaderBoard::AddScore(const std::string& playerName, int totalScore, int totalSeconds) {
  if (TooManyRequests()) return;
  StartRoutine(AddScoreWithPipe(AddScoreUrl(playerName, totalScore) + "/" + std::to_string(totalSeconds)));
}

void tallywebLeaderBoard::AddScore(const std::string& playerName, int totalScore, int totalSeconds,
                                   const std::string& shortText) {
  if (TooManyRequests()) return;
  // The address parts are told apart by position, so the seconds must come before the text.
  StartRoutine(AddScoreWithPipe(AddScoreUrl(playerName, totalScore) + "/" + std::to_string(totalSeconds) + "/" +
                                engine::Http::Escape(Clean(shortText))));
}

// Passing false keeps the old board readable until the reply to the new score arrives.
engine::Routine tallywebLeaderBoard::AddScoreWithPipe(std::string url) { co_await Download(std::move(url), false); }

// All requests share highScores, so when two overlap, the one that finishes last decides its
// content.
engine::Routine tallywebLeaderBoard::Download(std::string url, bool clearFirst) {
  if (clearFirst) highScores.clear();
  auto request = engine::Http::Get(std::move(url));
  co_await engine::WaitDone{request};
  // A failed transfer or an error page is an empty board, not rows made of its text.
  if (request->failed()) {
    engine::Log::Warning("Leaderboard: the request failed (" + request->error() + ")");
    highScores.clear();
  } else if (IsPage(request->text())) {
    engine::Log::Warning("Leaderboard: the reply is a web page, not a board");
    highScores.clear();
  } else {
    highScores = request->text();
  }
}

bool tallywebLeaderBoard::IsPage(std::string_view reply) {
  // A blank reply has no first character and is not a page; it is stored as it came and parses to
  // no entries.
  const std::size_t first = reply.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && reply[first] == '<';
}

// Attempts at 0, 1, 2, 3 and 4 s after a long pause give the counts 0, 1, 2, 3 and 4, so the one
// at 4 s is refused. A gap of more than 2 s sets the count back to 0.
bool tallywebLeaderBoard::TooManyRequests() {
  const auto now = engine::Clock::Now();
  const double d = DateDiffInSeconds(now, _lastRequest);
  // Refused attempts move the time too, so a caller that keeps trying stays refused until it
  // pauses.
  _lastRequest = now;
  if (d <= kBurstSeconds) {
    ++_requestTotal;
    if (_requestTotal >= kBurstLimit) {
      engine::Log::Error("TALLYWEB Too Many Requests. Am I inside an update loop?");
      return true;
    }
  } else {
    _requestTotal = 0;
  }
  return false;
}

double tallywebLeaderBoard::DateDiffInSeconds(std::chrono::system_clock::time_point now,
                                              std::chrono::system_clock::time_point olderdate) {
  return std::chrono::duration<double>(now - olderdate).count();
}

int tallywebLeaderBoard::CheckInt(std::string_view s) {
  int value = 0;
  return Helper::TryParseInt(s, value) ? value : 0;
}

// Drops the separators without a substitute: "a|b/c" becomes "abc".
std::string tallywebLeaderBoard::Clean(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '/' && c != '|') out += c;
  return out;
}

std::vector<std::string> tallywebLeaderBoard::ToStringArray() const {
  std::vector<std::string> lines;
  for (std::string& line : Helper::Explode(highScores, "\n")) {
    // A service behind a Windows server ends its lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Checked again after the CR is removed, so a line that held only CR LF gives no entry.
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<tallywebLeaderBoard::Score> tallywebLeaderBoard::ToScoreArray() const {
  std::vector<Score> scores;
  for (const std::string& line : ToStringArray()) {
    // The order is name, score, seconds, text, date. "Ann|1200|95" gives score 1200 and 95 seconds
    // and leaves the last two empty; "Ann|x" gives score 0.
    const std::vector<std::string> f = Helper::Explode(line, "|");
    Score s;
    s.playerName = f[0];
    if (f.size() > 1) s.score = CheckInt(f[1]);
    if (f.size() > 2) s.seconds = CheckInt(f[2]);
    if (f.size() > 3) s.shortText = f[3];
    if (f.size() > 4) s.dateString = f[4];
    scores.push_back(std::move(s));
  }
  return scores;
}

std::vector<tallywebLeaderBoard::Score> tallywebLeaderBoard::ToListHighToLow() const {
  std::vector<Score> scores = ToScoreArray();
  // The stable sort keeps players with equal scores in the order of the reply.
  std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.score > b.score; });
  return scores;
}

std::vector<tallywebLeaderBoard::Score> tallywebLeaderBoard::ToListLowToHigh() const {
  std::vector<Score> scores = ToScoreArray();
  // Ties keep the reply's order here as well, so this is not simply the other list reversed.
  std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.score < b.score; });
  return scores;
}

}  // namespace game
