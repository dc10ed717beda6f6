/*
 * Keeps a want's id and puts it into the alert that reports missing attributes.
 */
#include "code/pebblimoor/idle/BabyWants.h"

#include "kzs/diagnostics/Alert.h"

BabyWants::BabyWants(const std::string& id) : m_id(id) {}

const std::string& BabyWants::getId() const { return m_id; }

void BabyWants::alertMissingAttributes() const {
    KZS::qx_alert_user("BabyWants Configuration Error", "Missing attributes for " + m_id + "\n");
}
