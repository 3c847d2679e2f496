#pragma once

#include <vector>

#include "game/core/PBase.h"

namespace eng {
class Scene;
}

// A station for testing the core before any food station exists: the fried-drumstick carriage
// where the customers order the sauce bottles 1, 2, 3, 1 ... in turn and the player drags the
// bottle ordered to the customer's mouth. The bottles also go into the trash can. As
// "LockedTestStation" it plays station 2, whose carriage is locked until bought in the store.
class TestStation : public PBase {
public:
    static constexpr const char* kSceneName = "TestStation";
    static constexpr const char* kLockedSceneName = "LockedTestStation";
    static constexpr int kLockedSceneNo = 2;
    static constexpr const char* kLayoutFile = "food/FriedDrumstick.json";
    static constexpr const char* kOrderFile = "food/friedDrumstick/FriedDrumstick_db.json";

    static eng::Scene* scene();
    static eng::Scene* lockedScene();
    static TestStation* create(int sceneNo = 1);
    bool init() override;

    int getSceneNo() override { return m_sceneNo; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onFoodMoveToTrash(eng::Node* node, void* removeFlag) override;

    // The bottle picture of a sauce, which the order bubble shows.
    static std::string sauceBottleFile(int sauce);
    // The sauce an order asks for; 0 when it is not one of this station's orders.
    static int getOrderedSauce(eng::Node* order);

    // --- For tests ---
    // The next orders ask for this sauce (0: in turn); false: no order bubbles at all.
    int nextSauce = 0;
    bool ordersEnabled = true;
    // The sauce the player is serving now (set by a bottle's drop, or by a test).
    int servedSauce = 0;
    // Every customer asked for a verdict, in order.
    std::vector<Model*> checkedCustomers;
    // Puts the journey at a level with so many customers come and fed.
    void setJourney(int level, int guests, int fed);

protected:
    explicit TestStation(int sceneNo) : m_sceneNo(sceneNo) {}

private:
    void onBottleMoveEnded(eng::Node* node, void* data);
    int m_sceneNo;
    int m_orders = 0;
    // Thrown-away bottles come home again; anything else stays hidden for the test to see.
    static bool isBottle(eng::Node* node);
};
