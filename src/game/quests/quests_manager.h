// Offers one quest at a time once the tutorial is over: a random one at each day begin and mid-day while none is
// active, never the one just done when there is another. It counts the active quest's progress in the saved record,
// shows it in the quest panel and pays the reward.
#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace tallowin {

class QuestBase;
struct QuestDatabox;

class QuestsManager : public Singleton<QuestsManager> {
public:
    static constexpr float kCooldownAfterQuest = 10;

    std::vector<Ref<QuestBase>> allQuests;

    // Resumes the saved quest, and waits for the day clock.
    void Init();
    void IncreaseActiveQuestProgress(float value);
    float GetActiveQuestProgress();
    void NotifyQuestProgressChanged();
    void CompleteActiveQuest();
    const std::string& GetLastQuestId();
    void CompleteActiveQuestForTesting();
    void TryActiveNewRandomQuest();

    // Null while no quest is on.
    QuestBase* ActiveQuest() const { return activeQuest.Get(); }

    void FrameTick() override;

private:
    static QuestDatabox& Record();
    void ActivateQuest(QuestBase& quest);
    void StartNewQuest(QuestBase& quest);
    QuestBase* DrawRandomQuest();
    void UpdateLabels();

    Ref<QuestBase> activeQuest;
    // Seconds of game time before another quest may start; below zero once it has run out.
    float timeout = -1;
};

}  // namespace tallowin
