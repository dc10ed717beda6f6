/*
 * Keeps scores, restock times and milestones in three maps and mirrors them to one property list.
 * Construction and reopen() fill the maps through read(); loads answer from the maps alone, and a
 * change updates its map and then calls write(), which rebuilds the whole file from them.
 * DeferredWrites puts those writes off by a counter that write() checks. Times use Boost's
 * not-a-date-time for "none", and such a time is not written.
 */
#include "kzs/FileGameDataPersistency.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdio>

#include "kzs/FileSystem.h"
#include "kzs/PlistValues.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXDictionary.h"

namespace KZS {

namespace {

using boost::posix_time::ptime;

const char* const kScores = "Scores";
const char* const kRestockTimes = "RestockTimes";
const char* const kMilestones = "Milestones";

// A stored time that is no date, or one the clock never gives, is taken as none: the value
// it belongs to stays, only the time since it is not counted.
ptime parsedTime(const std::string& text, const std::string& owner) {
    // A default ptime is not-a-date-time, so when from_iso_string throws on malformed text, time
    // still means none and the catch needs no body.
    ptime time;
    try {
        time = boost::posix_time::from_iso_string(text);
    } catch (const std::exception&) {
    }
    if (SystemTime::isUsable(time)) return time;
    qxLog(kLogError, "KZS",
          "Game data: the stored time \"%s\" of \"%s\" is no date the game keeps; taken as none",
          text.c_str(), owner.c_str());
    return ptime();
}

ptime timeAt(const qxzorb::QXDictionary& dictionary, const std::string& key, const std::string& owner) {
    std::string text;
    return PlistValues::textAt(dictionary, key, text) ? parsedTime(text, owner) : ptime();
}

void setTime(qxzorb::QXDictionary& dictionary, const std::string& key, const ptime& time) {
    // A special time is skipped, so its key is absent from the rebuilt file and reads back as
    // none.
    if (!time.is_special()) PlistValues::setText(dictionary, key, boost::posix_time::to_iso_string(time));
}

// Answers the stored time into `time`, leaving it alone when there is none.
bool answer(const ptime& stored, ptime& time) {
    if (stored.is_special()) return false;
    time = stored;
    return true;
}

std::string floatText(float value) {
    char text[32];
    // Nine significant digits are enough to tell any float from its neighbours: 0.1f becomes
    // "0.100000001", 0.5f stays "0.5".
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

FileGameDataPersistency::FileGameDataPersistency(std::string fileName) : m_fileName(std::move(fileName)) {
    reopen();
}

void FileGameDataPersistency::reopen() {
    // read() only adds to the maps, so records of the former file would survive without these
    // clears.
    m_scores.clear();
    m_restockTimes.clear();
    m_milestones.clear();
    // The path is built anew, as the documents folder may have been changed since the last
    // opening.
    m_store.setPath(FileSystem::documentsPath(m_fileName));
    m_store.load([this](const qxzorb::QXDictionary& root) { read(root); });
}

void FileGameDataPersistency::read(const qxzorb::QXDictionary& root) {
    if (const qxzorb::QXDictionary* scores = PlistValues::dictionaryAt(root, kScores)) {
        for (const std::string& id : scores->keys()) {
            const qxzorb::QXDictionary* entry = PlistValues::dictionaryAt(*scores, id);
            if (!entry) continue;
            // The record is made even when "Value" is missing; hasValue is then false, so
            // loadScore() reports no score while the save time is still kept.
            ScoreRecord& record = m_scores[id];
            record.hasValue = PlistValues::intAt(*entry, "Value", record.value);
            record.saveTime = timeAt(*entry, "SaveTime", id);
        }
    }
    if (const qxzorb::QXDictionary* restocks = PlistValues::dictionaryAt(root, kRestockTimes)) {
        for (const std::string& id : restocks->keys()) {
            ptime time = timeAt(*restocks, id, id);
            // Only real times enter the map, so a key found there has a time to answer.
            if (!time.is_special()) m_restockTimes[id] = time;
        }
    }
    if (const qxzorb::QXDictionary* milestones = PlistValues::dictionaryAt(root, kMilestones)) {
        for (const std::string& id : milestones->keys()) {
            const qxzorb::QXDictionary* entry = PlistValues::dictionaryAt(*milestones, id);
            if (!entry) continue;
            MilestoneRecord& record = m_milestones[id];
            PlistValues::boolAt(*entry, "Completed", record.completed);
            PlistValues::boolAt(*entry, "Rewarded", record.rewarded);
            record.hasProgress = PlistValues::floatAt(*entry, "Progress", record.progress);
            record.activationTime = timeAt(*entry, "ActivationTime", id);
        }
    }
}

FileGameDataPersistency::DeferredWrites::DeferredWrites(FileGameDataPersistency& persistency)
    : m_persistency(persistency) {
    // A counter rather than a flag lets lifetimes nest: with two open, the inner end brings 2 down
    // to 1 and writes nothing, and the outer end writes.
    ++m_persistency.m_deferring;
}

FileGameDataPersistency::DeferredWrites::~DeferredWrites() {
    // The count goes down first, since write() would hold itself back again while it is above 0.
    // Without a change in the lifetime m_writeHeld is false and the file is left alone.
    if (--m_persistency.m_deferring == 0 && m_persistency.m_writeHeld) m_persistency.write();
}

void FileGameDataPersistency::write() {
    // Sets the flag while writes are deferred and clears it once a write goes through, so held
    // changes are written once.
    m_writeHeld = m_deferring > 0;
    if (m_writeHeld) return;
    // The file is rebuilt from the maps, so anything in it that read() did not take in is gone
    // after the next write.
    qxzorb::QXDictionary root;
    qxzorb::QXDictionary& scores = PlistValues::addDictionary(root, kScores);
    for (const auto& [id, record] : m_scores) {
        qxzorb::QXDictionary& entry = PlistValues::addDictionary(scores, id);
        if (record.hasValue) PlistValues::setText(entry, "Value", std::to_string(record.value));
        setTime(entry, "SaveTime", record.saveTime);
    }
    qxzorb::QXDictionary& restocks = PlistValues::addDictionary(root, kRestockTimes);
    for (const auto& [id, time] : m_restockTimes) setTime(restocks, id, time);
    qxzorb::QXDictionary& milestones = PlistValues::addDictionary(root, kMilestones);
    for (const auto& [id, record] : m_milestones) {
        qxzorb::QXDictionary& entry = PlistValues::addDictionary(milestones, id);
        // Only true flags are written; the record's default of false stands for an absent one.
        if (record.completed) PlistValues::setText(entry, "Completed", "true");
        if (record.rewarded) PlistValues::setText(entry, "Rewarded", "true");
        if (record.hasProgress) PlistValues::setText(entry, "Progress", floatText(record.progress));
        setTime(entry, "ActivationTime", record.activationTime);
    }
    m_store.save(root);
}

void FileGameDataPersistency::saveScore(const std::string& key, int value) {
    ScoreRecord& record = m_scores[key];
    record.hasValue = true;
    record.value = value;
    write();
}

bool FileGameDataPersistency::loadScore(const std::string& key, int& value) {
    auto found = m_scores.find(key);
    if (found == m_scores.end() || !found->second.hasValue) return false;
    value = found->second.value;
    return true;
}

void FileGameDataPersistency::resetScore(const std::string& key) {
    // Value and save time go together. An unknown key changes nothing and costs no write.
    if (m_scores.erase(key) > 0) write();
}

void FileGameDataPersistency::saveScoreSaveTime(const std::string& key, const ptime& time) {
    // May create a record that has a time but no value; loadScore() still answers false for it.
    m_scores[key].saveTime = time;
    write();
}

bool FileGameDataPersistency::loadScoreSaveTime(const std::string& key, ptime& time) {
    auto found = m_scores.find(key);
    return found != m_scores.end() && answer(found->second.saveTime, time);
}

std::string FileGameDataPersistency::getScorePersistentKey(const std::string& key) {
    return std::string(kScores) + "." + key;
}

std::string FileGameDataPersistency::getMilestonePersistentKey(const std::string& key) {
    return std::string(kMilestones) + "." + key;
}

void FileGameDataPersistency::saveRestockTime(const std::string& key, const ptime& time) {
    // Saving a special time means forgetting the entry, which keeps such times out of the map.
    if (time.is_special())
        m_restockTimes.erase(key);
    else
        m_restockTimes[key] = time;
    write();
}

bool FileGameDataPersistency::loadRestockTime(const std::string& key, ptime& time) {
    auto found = m_restockTimes.find(key);
    return found != m_restockTimes.end() && answer(found->second, time);
}

void FileGameDataPersistency::deleteRestockTime(const std::string& key) {
    if (m_restockTimes.erase(key) > 0) write();
}

void FileGameDataPersistency::saveMilestoneCompletion(const std::string& key) {
    m_milestones[key].completed = true;
    write();
}

void FileGameDataPersistency::saveMilestoneRewarded(const std::string& key) {
    m_milestones[key].rewarded = true;
    write();
}

void FileGameDataPersistency::saveMilestoneProgress(const std::string& key, float progress) {
    MilestoneRecord& record = m_milestones[key];
    // With the flag set, a progress of 0 is written as "0" instead of being left out.
    record.hasProgress = true;
    record.progress = progress;
    write();
}

void FileGameDataPersistency::saveMilestoneActivationTime(const std::string& key, const ptime& time) {
    m_milestones[key].activationTime = time;
    write();
}

void FileGameDataPersistency::loadMilestoneCompletion(const std::string& key, bool& completed) {
    auto found = m_milestones.find(key);
    // An unknown key leaves completed as the caller set it, so it needs a value beforehand; a
    // known but uncompleted milestone sets it to false.
    if (found != m_milestones.end()) completed = found->second.completed;
}

void FileGameDataPersistency::loadMilestoneRewardStatus(const std::string& key, bool& rewarded) {
    auto found = m_milestones.find(key);
    if (found != m_milestones.end()) rewarded = found->second.rewarded;
}

void FileGameDataPersistency::loadMilestoneActivationTime(const std::string& key, ptime& time) {
    auto found = m_milestones.find(key);
    // The result of answer() is dropped: a caller can tell that there was no time only by what it
    // put in time beforehand.
    if (found != m_milestones.end()) answer(found->second.activationTime, time);
}

void FileGameDataPersistency::resetMilestone(const std::string& key) {
    if (m_milestones.erase(key) > 0) write();
}

}  // namespace KZS
