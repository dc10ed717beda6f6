/*
 * Reads a collectible's sounds, particle file and label style from the properties of its look,
 * then lets onEnter() choose how it starts: collected without a label, collected at once with one,
 * or flown in to wait for a tap. Those routes meet in collect(), which m_collected lets through
 * once and which starts the flight home and queues destroy(). The model is changed separately, in
 * applyInfluence(), under its own flag m_applyPending, so a sprite can be collected while its
 * influence is still pending. The live set and the touch switch are static and shared by all
 * sprites of this class.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

std::set<CollectibleSprite*> InfluenceSprite::m_influenceSprites;
bool InfluenceSprite::m_ignoreTouch = false;

namespace {
const char* const kKind = "Influence";
}

InfluenceSprite* InfluenceSprite::create(bool autoCollect, KZSprite* look, engine::Node* departure,
                                         engine::Node* landingArea, int influenceId,
                                         const std::string& influenceeId, int value, int size,
                                         engine::Node* labelParent, float delay, bool celebrate) {
    auto* sprite = new InfluenceSprite();
    if (!sprite->init(autoCollect, look, departure, landingArea, influenceId, influenceeId, value, size,
                      labelParent, delay, celebrate)) {
        delete sprite;
        return nullptr;
    }
    // From here on the sprite lives only as long as something else retains it.
    sprite->autorelease();
    // A look that names its own animation turns the wobble off. The animation itself runs only
    // when the look's root view belongs to a NuzzlepodBaseViewController; with no root view, or
    // another controller, the cast gives null and just the wobble change remains.
    if (look->hasProperty("animationName")) {
        sprite->m_wobble = false;
        auto* scene = dynamic_cast<NuzzlepodBaseViewController*>(
            KZLayer::getRootView(look) ? KZLayer::getRootView(look)->getViewController() : nullptr);
        if (scene) scene->runAnimation(look->getStringProperty("animationName"), sprite, false);
    }
    return sprite;
}

bool InfluenceSprite::init(bool autoCollect, KZSprite* look, engine::Node* departure,
                           engine::Node* landingArea, int influenceId, const std::string& influenceeId,
                           int value, int size, engine::Node* labelParent, float delay, bool celebrate) {
    if (!initWithLook(look)) return false;
    m_auto = autoCollect;
    m_influenceId = influenceId;
    m_influenceeId = influenceeId;
    m_value = value;
    m_labelParent = labelParent;
    m_delay = delay;
    // A celebrating sprite does not take its fly sound from the look; the collect sound is read
    // either way.
    if (!celebrate) m_flySound = getFileNameFromProperty("flySound", look, true, kKind);
    m_collectSound = getFileNameFromProperty("collectSound", look, true, kKind);
    m_particleFile = getFileNameFromProperty("particle", look, true, kKind);
    m_fontFile = getFileNameFromProperty("bmFontFile", look, false, kKind);
    m_fontScale = getFloatFromProperty("bmFontScale", look);
    m_labelColor = setColorFromString(getStringFromProperty("bmFontColor", look));
    m_labelPostfix = getStringFromProperty("bmFontPostfix", look);
    place(departure, landingArea, look, size, 1.0f, look);
    observeFromInit();
    observe(gc::Notifications::InfluenceItemMove, &InfluenceSprite::onItemMove);
    return true;
}

// The erase has to happen in this destructor: once the base destructor runs, the virtual
// liveSprites() no longer reaches this class's set.
InfluenceSprite::~InfluenceSprite() { m_influenceSprites.erase(this); }

void InfluenceSprite::onEnter() {
    CollectibleSprite::onEnter();
    if (isInvisible()) {
        collect(0, false);
        return;
    }
    // Visibility is set before collect(), which reads it to decide on the sound preload, the
    // particles and the way the flight is built.
    if (m_auto) {
        setVisible(true);
        collect(0, true);
        return;
    }
    // Only a sprite that waits for a tap flies in and listens for touch registration; the two
    // early returns above never get here.
    runFlyIn();
    observe(gc::Notifications::RegisterObserverTouchableNode, &CollectibleSprite::registerTouchableNode);
    observe(gc::Notifications::UnregisterObserverTouchableNode, &CollectibleSprite::unregisterTouchableNode);
}

bool InfluenceSprite::touchBegan(engine::Touch*, engine::Event*) {
    HelperPosts::postWithId(gc::Notifications::InfluenceSpriteTouchBegan);
    return true;
}

void InfluenceSprite::collect(float delay, bool showLabel) {
    if (m_collected) return;
    // Set before anything else so that a tap and an automatic collection cannot both start a
    // flight. Stopping all actions then ends a fly-in that is still running, which would otherwise
    // compete with the move home.
    m_collected = true;
    stopAllActions();
    const bool visible = isVisible();
    if (visible) {
        qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->preloadEffect(m_collectSound);
        if (!m_particleFile.empty()) {
            if (engine::ParticleSystem* particles = engine::ParticleSystem::create(m_particleFile)) {
                particles->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
                addChild(particles);
            }
        }
    }
    // destroy() also removes the gain label. With a delay of 0 the label has faded after 1.5 s,
    // well before the 5 s wait that follows the flight is over.
    runAction(engine::Sequence::create(flightHome(delay, engine::MoveTo::create(0.4f, m_homePoint), visible),
                                       engine::DelayTime::create(5.0f),
                                       engine::CallFunc::create(this, &InfluenceSprite::destroy)));
    if (m_labelParent && showLabel && m_value != 0 && !m_fontFile.empty()) showGainLabel(delay);
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "Influence_Collected"}, {"Influencee_ID", m_influenceeId}});
}

void InfluenceSprite::showGainLabel(float delay) {
    engine::Label* label =
        engine::Label::createWithBMFont(m_fontFile, "+" + std::to_string(m_value) + m_labelPostfix);
    if (!label) return;
    label->setColor(m_labelColor);
    label->setScale(m_fontScale);
    label->setPosition(getPosition());
    label->setVisible(false);
    // The label stays hidden for the delay, then grows, rises 100 units and fades together.
    // ScaleBy multiplies the current scale, so a font scale of 0.5 ends at 0.6. The fade is the
    // longest part, 1.5 s against 1 s for the others.
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(
            engine::ScaleBy::create(1.0f, 1.2f),
            engine::EaseOut::create(engine::MoveBy::create(1.0f, engine::Vec2(0, 100)), 2.0f),
            engine::FadeOut::create(1.5f))));
    m_labelParent->addChild(label, 3001);
    m_label = label;
}

void InfluenceSprite::autoCollectCallBack() { collect(0, true); }

void InfluenceSprite::flyAnimationFinished() {
    // The spelling "InfluenceArived" is part of the notification name, so observers must use it
    // exactly; an influencee "Coins" gives "CoinsInfluenceArived". The post is made before the
    // influence is applied.
    HelperPosts::postWithId(m_influenceeId + "InfluenceArived");
    applyInfluence();
    setVisible(false);
}

void InfluenceSprite::applyInfluence() {
    NuzzlepodBaseViewController* scene = sceneController();
    if (!scene) return;
    GameCharacterInterface* model = scene->getGameCharacter(false);
    // The flag is cleared before the model is called, so a nested or later call cannot apply the
    // influence twice. Without a scene or a model it stays set and a later call can still apply
    // it.
    if (model && m_applyPending) {
        m_applyPending = false;
        model->applyInfluence(m_influenceId);
    }
    unregisterTouchableNode();
}

void InfluenceSprite::destroy() {
    // The label is a child of m_labelParent, not of this sprite, so it has to be removed
    // separately.
    if (m_label) {
        m_label->removeFromParentAndCleanup(true);
        m_label = nullptr;
    }
    CollectibleSprite::destroy();
}

void InfluenceSprite::logEventInfluenceClicked() {
    if (m_collected) return;
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "Influence_Clicked"}, {"Influencee_ID", m_influenceeId}});
}

void InfluenceSprite::onTapped() {
    // Logging comes first because collect() sets m_collected, and the click event is skipped once
    // that is set.
    logEventInfluenceClicked();
    collect(0, true);
}
