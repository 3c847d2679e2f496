#pragma once

#include <memory>
#include <vector>

class GuideStage;

// Runs tutorial stages one after another: launch enters the first, update drives the current one
// and moves on when it has finished, forceDoNextStage moves on when the player has done the step.
class GuidePerformer {
public:
    GuidePerformer() = default;
    ~GuidePerformer();
    GuidePerformer(const GuidePerformer&) = delete;
    GuidePerformer& operator=(const GuidePerformer&) = delete;

    // Takes ownership; null is ignored.
    void registStage(GuideStage* stage);
    void launch();
    void update(float dt);
    void forceDoNextStage();
    // True while the tutorial is under way: launched and not past its last stage.
    bool isCompleted() const;
    void clearAllStage();

    int getCurrentIndex() const { return m_index; }  // -1 before launch
    int getStageCount() const { return static_cast<int>(m_stages.size()); }

private:
    GuideStage* current() const;

    std::vector<std::unique_ptr<GuideStage>> m_stages;
    int m_index = -1;
};
