/*
 * Puts the progress timers into the debug player's views and repaints the whole screen from the
 * pet model and the controller's own fields. addProgressViews has to run before a refresh for the
 * bars to move, because getProgressView finds a timer only once it hangs in its view's holder;
 * until then the labels alone are updated. Each refreshView pass sends the root's children through
 * refreshNodeView, which picks the treatment by tag, and then redraws the switch buttons through
 * their member pointers. Data flows one way, from model to screen. Between passes only
 * m_progressTargets is remembered here, so that a running bar animation isn't restarted.
 */
#include <cstdio>

#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/base/Color3B.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "kzs/CMService.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodDebugPlayerViewController.h"

namespace {

using Controller = NuzzlepodDebugPlayerViewController;

const int kLabelTag = 1;
// The holder and the timer share the number 2 without clashing, because each is looked up in a
// different parent: the holder in the view, the timer in the holder.
const int kHolderTag = 2;
const int kProgressTag = 2;
// As long as REFRESH_INTERVAL, so a bar is still finishing, or has just finished, when the next
// refresh asks for its value again.
const float kProgressDuration = 0.5f;
const float kProgressRate = 2.0f;
// Out of 255, so a dimmed node is drawn at roughly 39% opacity.
const std::uint8_t kDimmed = 100;
const engine::Color3B kSleepingColour{166, 166, 166};
const char* const kLevelImage = "ccb/ccbResources/debugPlayer/level_progress.png";
const char* const kBarImage = "ccb/ccbResources/debugPlayer/green_bar_progress.png";
const char* const kButtonOn = "ccb/ccbResources/debugPlayer/button_blue.png";
const char* const kButtonOff = "ccb/ccbResources/debugPlayer/button_gray.png";
const engine::Control::State kButtonStates[] = {engine::Control::NORMAL, engine::Control::SELECTED,
                                                engine::Control::HIGH_LIGHTED, engine::Control::DISABLED};

// The tags the debug player's layout gives its views.
const int kBackgroundTag = 10;
const int kMessageTag = 210;
const int kLevelTag = 211;
const int kExperienceTag = 212;
const int kCurrencyTag = 219;
const int kGemsTag = 220;
const int kNeedConstantImageTag = 234;
const int kDailyRewardsImageTag = 235;
const int kInterstitialsImageTag = 236;
const int kDirtyPantsImageTag = 237;
const int kFirstNeedImageTag = 313;
const int kLastNeedImageTag = 322;
const int kFirstNeedControlImageTag = 413;
const int kLastNeedControlImageTag = 422;
const int kNeedButtonToView = 100;  // a need button's tag less this is its need view's

bool isBackgroundTag(int tag) { return tag == kBackgroundTag; }
bool isMessageTag(int tag) { return tag == kMessageTag; }
bool isLevelTag(int tag) { return tag == kLevelTag || tag == kExperienceTag; }
bool isCurrencyTag(int tag) { return tag == kCurrencyTag; }
bool isGemsTag(int tag) { return tag == kGemsTag; }
bool isNeedConstantImageTag(int tag) { return tag == kNeedConstantImageTag; }
bool isDailyRewardsImageTag(int tag) { return tag == kDailyRewardsImageTag; }
bool isInterstitialsImageTag(int tag) { return tag == kInterstitialsImageTag; }
bool isDirtyPantsImageTag(int tag) { return tag == kDirtyPantsImageTag; }
bool isNeedImageTag(int tag) { return tag >= kFirstNeedImageTag && tag <= kLastNeedImageTag; }
bool isNeedControImageTag(int tag) {
    return tag >= kFirstNeedControlImageTag && tag <= kLastNeedControlImageTag;
}

// The pattern must take exactly one int. Longer output is cut to 63 characters, far above what the
// patterns here need: "Coins: " plus the longest int is 18.
std::string text(const char* pattern, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// Depth-first search below root; root itself isn't tested. Direct children win over deeper nodes
// at each level. Use it for tags that are unique on the screen: 1 and 2 recur in many views, so a
// search from the top would return just the first match.
engine::Node* findByTag(engine::Node* root, int tag) {
    if (engine::Node* child = root->getChildByTag(tag)) return child;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

// Progress views

void NuzzlepodDebugPlayerViewController::addProgressViews() {
    // The bounds repeat kFirstNeedImageTag and kLastNeedImageTag; change them together, or some
    // need views will be refreshed without having a timer.
    for (int tag = 313; tag <= 322; ++tag) addSingleProgressView(tag);
    addSingleProgressView(kLevelTag);
    addSingleProgressView(kExperienceTag);
}

// Call once per view: nothing checks for an earlier timer, so a second call would stack another
// one under the same tag. A view that lacks its node, holder or image is passed over quietly and
// simply has no bar.
void NuzzlepodDebugPlayerViewController::addSingleProgressView(int tag) {
    if (!getView()) return;
    engine::Node* node = findByTag(getView(), tag);
    if (!node) return;
    engine::Node* holder = node->getChildByTag(kHolderTag);
    const bool radial = tag == kLevelTag;
    engine::Sprite* sprite =
        engine::Sprite::create(KZS::CMService::lookForFile(radial ? kLevelImage : kBarImage));
    if (!holder || !sprite) return;
    sprite->setVisible(false);
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    if (radial) {
        timer->setType(engine::ProgressTimer::Type::RADIAL);
    } else {
        timer->setType(engine::ProgressTimer::Type::BAR);
        // Anchored at the left edge and changing in width only, the bar shows the left 40% of its
        // image at 40 percent, at full height.
        timer->setMidpoint(engine::Vec2(0, 1));
        timer->setBarChangeRate(engine::Vec2(1, 0));
    }
    timer->setTag(kProgressTag);
    const engine::Size& size = node->getContentSize();
    // The point is the view's centre but is applied in the holder's coordinates, so the timer is
    // centred only if the holder's origin lies on the view's.
    timer->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(timer);
}

engine::ProgressTimer* NuzzlepodDebugPlayerViewController::getProgressView(engine::Node* node) {
    engine::Node* holder = node ? node->getChildByTag(kHolderTag) : nullptr;
    return holder ? dynamic_cast<engine::ProgressTimer*>(holder->getChildByTag(kProgressTag)) : nullptr;
}

// A bar already on its way to the same value keeps going, so it lands on it.
void NuzzlepodDebugPlayerViewController::animateProgress(engine::Node* view, float percent) {
    // The map holds where each timer is heading, not where it stands. Say a bar runs from 40 to
    // 50: the next refresh with 50 returns early. If 70 arrives while it stands at 46, the old run
    // is stopped, so that two actions don't both write the percentage, and a new one starts at 46
    // without a jump. Exact float comparison works because the callers pass whole percents.
    engine::ProgressTimer* timer = getProgressView(view);
    if (!timer) return;
    const auto target = m_progressTargets.find(timer);
    if (target != m_progressTargets.end() && target->second == percent) return;
    m_progressTargets[timer] = percent;
    timer->stopAllActions();
    timer->runAction(engine::EaseInOut::create(
        engine::ProgressFromTo::create(kProgressDuration, timer->getPercentage(), percent), kProgressRate));
}

void NuzzlepodDebugPlayerViewController::setViewLabel(engine::Node* view, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(view->getChildByTag(kLabelTag))) label->setString(text);
}

// Refreshing

void NuzzlepodDebugPlayerViewController::refreshView(float) {
    if (!getView()) return;
    // Only direct children are visited, whereas addSingleProgressView searches the whole tree: a
    // view nested deeper would get a timer but no updates.
    for (engine::Node* child : getView()->getChildren()) refreshNodeView(child);
    refreshSwitchButtons();
}

void NuzzlepodDebugPlayerViewController::refreshNodeView(engine::Node* node) {
    const int tag = node->getTag();
    if (isBackgroundTag(tag)) {
        // White is the neutral tint, so waking restores the background's own colours.
        node->setColor(m_model.isInSleepingMode() ? kSleepingColour : engine::Color3B::WHITE);
    } else if (isMessageTag(tag)) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) label->setString(m_message);
    } else if (tag == kLevelTag) {
        // This exact test must stay ahead of isLevelTag, which accepts 211 as well; in this order
        // only the experience view, 212, reaches the next branch.
        setViewLabel(node, text("Level\n%d", m_model.getCurrentLevel()));
    } else if (isLevelTag(tag)) {
        const int percent = m_model.getXpInPercents();
        animateProgress(node, static_cast<float>(percent));
        setViewLabel(node, "XP: " + std::to_string(m_model.getXp()) + " (" + std::to_string(percent) + "%)");
    } else if (isCurrencyTag(tag)) {
        setViewLabel(node, text("Coins: %d", m_model.getCurrencyAmount("Coins")));
    } else if (isGemsTag(tag)) {
        setViewLabel(node, text("Gems: %d", m_model.getCurrencyAmount("Gems")));
    } else if (isNeedConstantImageTag(tag)) {
        setViewLabel(node, std::to_string(m_needChangeConstant));
    } else if (isDailyRewardsImageTag(tag)) {
        setViewLabel(node, std::to_string(m_dailyBonusDay));
    } else if (isInterstitialsImageTag(tag)) {
        setViewLabel(node, std::to_string(m_interstitialDelay));
    } else if (isDirtyPantsImageTag(tag)) {
        refreshDirtyPantsButton(node);
    } else if (isNeedImageTag(tag)) {
        refreshNeedView(node);
    } else if (isNeedControImageTag(tag)) {
        refreshNeedButton(node);
    }
}

void NuzzlepodDebugPlayerViewController::refreshNeedView(engine::Node* node) {
    const std::string need = getNeedByTag(node->getTag());
    // Leaves before the model is asked for the value of a need it doesn't have.
    if (!doesNeedExists(need)) {
        setViewLabel(node, "Need does not exist");
        node->setOpacity(kDimmed);
        return;
    }
    const int percent = m_model.getNeedValueInPercents(need);
    animateProgress(node, static_cast<float>(percent));
    setViewLabel(node, std::to_string(m_model.getNeedValue(need)) + " (" + std::to_string(percent) + "%)");
}

void NuzzlepodDebugPlayerViewController::refreshNeedButton(engine::Node* node) {
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    if (!button) return;
    const std::string title = button->getTitleForState(engine::Control::NORMAL);
    // Keeps the first character of the current title and replaces the rest, so repeated refreshes
    // don't pile up digits: "+10" with a step of 20 becomes "+20". That character must be a single
    // byte, since substr counts bytes. An empty title stays empty.
    if (!title.empty()) updateButtonTitle(button, title.substr(0, 1) + std::to_string(m_needChangeConstant));
    // Button tag 413 less 100 gives 313, the view tag by which getNeedByTag finds the name.
    if (!doesNeedExists(getNeedByTag(node->getTag() - kNeedButtonToView))) {
        node->setOpacity(kDimmed);
        button->setEnabled(false);
    }
}

void NuzzlepodDebugPlayerViewController::refreshDirtyPantsButton(engine::Node* node) {
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    if (!button) return;
    button->setEnabled(true);
    // Asked anew on each refresh with the current level, so the title follows the model and no
    // flag has to be kept in step.
    const bool dry = m_model.isBabyWantsExpired("diaper", m_model.getCurrentLevel());
    updateButtonTitle(button, dry ? "Dry Pants" : "Dirty Pants");
}

void NuzzlepodDebugPlayerViewController::refreshSwitchButtons() {
    const auto onOff = [](bool on) { return std::string(on ? "ON" : "OFF"); };
    struct Switch {
        engine::ControlButton* button;
        std::string title;
        bool state;
    };
    const Switch switches[] = {
        {m_buttonShowValueInBar, "Show value in bar - " + onOff(m_showValueInBar), m_showValueInBar},
        {m_buttonRVMenu, "RV Menu - " + onOff(m_rvMenu), m_rvMenu},
        {m_buttonRVAvailable, std::string("RV ") + (m_rvAvailable ? "Available" : "Unavailaible"),
         m_rvAvailable},
        {m_buttonInterstitials, "Interstitials " + onOff(m_interstitials), m_interstitials},
    };
    for (const Switch& entry : switches) {
        // A button the layout didn't supply is skipped and the others are still updated.
        if (!entry.button) continue;
        updateButtonTitle(entry.button, entry.title);
        updateButtonState(entry.button, entry.state);
    }
}

void NuzzlepodDebugPlayerViewController::updateButtonTitle(engine::ControlButton* button,
                                                           const std::string& title) {
    // Written for all four states, otherwise a title set separately for the pressed or disabled
    // state would keep its old text.
    for (engine::Control::State state : kButtonStates) button->setTitleForState(title, state);
}

void NuzzlepodDebugPlayerViewController::updateButtonState(engine::ControlButton* button, bool on) {
    // The texture cache loads the file once and hands back the same texture on later refreshes. If
    // the image can't be loaded, the button keeps its background and only its title shows the
    // switch.
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(
        KZS::CMService::lookForFile(on ? kButtonOn : kButtonOff));
    if (!texture) return;
    const engine::Size& size = button->getContentSize();
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    for (engine::Control::State state : kButtonStates) {
        // The states share the frame but each needs a sprite of its own, because a node can have
        // only one parent.
        button->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrame(frame), state);
    }
}
