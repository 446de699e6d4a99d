#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The client of the online leaderboard service, one for the whole process (kept across scene
/// loads; a later copy destroys its own object). It builds the request addresses from the
/// settings "leaderboardServer", "leaderboardPublicCode" and "leaderboardPrivateCode", refuses
/// bursts of requests, keeps the last reply as text and parses it into score records. The end
/// of a full-list download raises "FetchedHighscores". Addresses carry the board's codes and are
/// never logged; with no server set a request fails at once and reads as an empty board.
class tallywebLeaderBoard : public engine::Component {
  TARMAC_COMPONENT(tallywebLeaderBoard)
 public:
  /// One leaderboard entry.
  struct Score {
    std::string playerName;
    int score = 0;
    int seconds = 0;
    std::string shortText;
    std::string dateString;
  };

  /// The process-wide client.
  static inline engine::Ref<tallywebLeaderBoard> instance;

  static constexpr const char* kServerSetting = "leaderboardServer";
  static constexpr const char* kPublicCodeSetting = "leaderboardPublicCode";
  static constexpr const char* kPrivateCodeSetting = "leaderboardPrivateCode";
  static constexpr const char* kFetchedEvent = "FetchedHighscores";
  /// Requests at most this many seconds after the one before count as a burst.
  static constexpr double kBurstSeconds = 2.0;
  /// The attempt of a burst that is refused first (the fifth counting the one after a pause).
  static constexpr int kBurstLimit = 4;

  /// The service's scheme and host followed by "/lb/"; every request begins with it.
  std::string tallywebWebserviceURL;
  /// The board's code for adding scores.
  std::string privateCode;
  /// The board's code for reading.
  std::string publicCode;
  /// Body of the last reply, one entry per line.
  std::string highScores;
  /// Time of the previous request attempt; the making of the client counts as the first.
  std::chrono::system_clock::time_point _lastRequest{};
  /// Attempts in a row that came at most 2 s after the one before.
  int _requestTotal = 0;

  static void Describe(engine::ClassBuilder<tallywebLeaderBoard>& c);
  /// Keeps the first copy for the process and reads the settings.
  void OnCreate() override;
  void OnStart() override;

  /// Unless refused, downloads the full list; "FetchedHighscores" follows its end.
  void LoadScores();
  /// Downloads one player's entry into highScores (no event); start it with StartRoutine.
  engine::Routine GetSingleScore(std::string playerName);
  /// Unless refused, sends a score (with seconds, with seconds and a short text); the reply
  /// goes to highScores.
  void AddScore(const std::string& playerName, int totalScore);
  void AddScore(const std::string& playerName, int totalScore, int totalSeconds);
  void AddScore(const std::string& playerName, int totalScore, int totalSeconds, const std::string& shortText);

  /// The non-empty lines of highScores.
  std::vector<std::string> ToStringArray() const;
  /// The lines as score records: a missing or bad number reads 0, a missing text empty.
  std::vector<Score> ToScoreArray() const;
  std::vector<Score> ToListHighToLow() const;
  std::vector<Score> ToListLowToHigh() const;

  /// The throttle: true refuses the request (logged), the fifth attempt of a burst and later.
  bool TooManyRequests();
  static double DateDiffInSeconds(std::chrono::system_clock::time_point now, std::chrono::system_clock::time_point olderdate);
  /// A decimal integer, 0 when the text is not one.
  static int CheckInt(std::string_view s);
  /// The text without "/" and "|", which would break the address or the reply's lines.
  static std::string Clean(std::string_view s);
  /// Whether a reply is a web page (its first non-blank character is "<"), as an error page
  /// that a proxy or a broken service sends with status 200.
  static bool IsPage(std::string_view reply);

  /// The addresses of the requests (they carry a code: never log them).
  std::string FullListUrl() const;
  std::string SingleScoreUrl(std::string_view playerName) const;
  std::string AddScoreUrl(std::string_view playerName, int totalScore) const;

 private:
  engine::Routine GetScores();
  engine::Routine AddScoreWithPipe(std::string url);
  /// Fetches `url` and leaves its reply text in highScores.
  engine::Routine Download(std::string url, bool clearFirst);
};

}  // namespace game
