/*
 * Takes a quest from the draw, or from the save, through its progress to its reward. Event
 * handlers feed IncreaseActiveQuestProgress, which completes the quest once the target is met;
 * NotifyQuestProgressChanged then refreshes the panel and closes the quest. The saved record and
 * activeQuest have to change together, since the record alone brings the quest back at the next
 * start.
 */
#include "game/quests/quests_manager.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/quest_message_screen.h"
#include "game/quests/quest_base.h"
#include "game/save/data_saver.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {

QuestDatabox& QuestsManager::Record() {
    return DataSaver::Instance().GetQuestsData();
}

void QuestsManager::Init() {
    const std::string savedId = Record().ActiveQuestId;
    if (!savedId.empty()) {
        for (const Ref<QuestBase>& quest : allQuests) {
            // Availability is not asked here, so a saved job quest resumes even if its service has
            // stopped. An id that matches no quest leaves none active.
            if (quest && quest->Id == savedId) {
                ActivateQuest(*quest);
                break;
            }
        }
    }
    GameTimeManager::DayBegin.Subscribe(*this, &QuestsManager::TryActiveNewRandomQuest);
    GameTimeManager::DayInHalf.Subscribe(*this, &QuestsManager::TryActiveNewRandomQuest);
}

void QuestsManager::ActivateQuest(QuestBase& quest) {
    activeQuest = quest;
    quest.SetActive();
    UpdateLabels();
    Log::Info("ACTIVE QUEST: {}", quest.Id);
}

void QuestsManager::UpdateLabels() {
    if (!activeQuest) return;
    GameManager::Instance().mainUIManager->QuestScreen->ShowMessage(activeQuest->GetDesctiption(),
                                                                    activeQuest->RewardType, activeQuest->RewardValue);
}

void QuestsManager::TryActiveNewRandomQuest() {
    Log::Info("TRY ACTIVE NEW RANDOM QUEST");
    // A day event that falls within the cooldown is passed over, not put off: the next chance is
    // the next day begin or mid-day.
    if (!TutorialManager::Instance().IsCompleted() || timeout > 0 || activeQuest) return;
    if (QuestBase* quest = DrawRandomQuest()) StartNewQuest(*quest);
}

QuestBase* QuestsManager::DrawRandomQuest() {
    std::vector<QuestBase*> candidates;
    for (const Ref<QuestBase>& quest : allQuests) {
        if (quest && quest->IsAvailable()) candidates.push_back(quest.Get());
    }
    const std::string& last = GetLastQuestId();
    // The last quest is left out only if another remains, so a sole available quest may come twice
    // running.
    if (candidates.size() > 1 && !last.empty()) {
        std::erase_if(candidates, [&](const QuestBase* quest) { return quest->Id == last; });
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

void QuestsManager::StartNewQuest(QuestBase& quest) {
    ActivateQuest(quest);
    // The reset is here and not in ActivateQuest, because a resumed quest keeps its count. The
    // labels were drawn before it, hence the second update.
    Record().QuestProgress = 0;
    Record().ActiveQuestId = quest.Id;
    UpdateLabels();
}

float QuestsManager::GetActiveQuestProgress() {
    return Record().QuestProgress;
}

const std::string& QuestsManager::GetLastQuestId() {
    return Record().LastCompletedQuestId;
}

void QuestsManager::IncreaseActiveQuestProgress(float value) {
    if (!activeQuest) return;
    // Any surplus is lost: 18 + 3 = 21 meets a target of 20, and completion sets the count back to
    // 0.
    Record().QuestProgress += value;
    if (activeQuest->CanComplete()) activeQuest->Complete();
    NotifyQuestProgressChanged();
}

void QuestsManager::NotifyQuestProgressChanged() {
    // Has to come before the completion, which clears both the count and the active quest that the
    // labels are made from.
    UpdateLabels();
    if (!activeQuest || !activeQuest->IsCompleted()) return;
    CompleteActiveQuest();
    SoundEngine::Instance().PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    GameManager::Instance().mainUIManager->QuestScreen->OnCompletedQuest();
}

void QuestsManager::CompleteActiveQuest() {
    if (!activeQuest) return;
    QuestBase& quest = *activeQuest;
    // The quest stops listening before it is paid, so a reward in dollars cannot count towards a
    // quest for earning money.
    quest.HandleDone();
    quest.ClaimReward();
    activeQuest = nullptr;
    QuestDatabox& record = Record();
    record.QuestProgress = 0;
    record.LastCompletedQuestId = quest.Id;
    record.ActiveQuestId.clear();
    timeout = kCooldownAfterQuest;
}

void QuestsManager::CompleteActiveQuestForTesting() {
    if (!activeQuest) return;
    activeQuest->Complete();
    NotifyQuestProgressChanged();
}

void QuestsManager::FrameTick() {
    // Stops at the first value below zero, so it does not run on downwards between quests.
    if (timeout >= 0) timeout -= Time::Delta();
}

}  // namespace tallowin
