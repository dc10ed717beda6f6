#pragma once

#include <string>
#include <vector>

#include "kzs/NotificationCenter.h"
#include "kzs/NotificationData.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

// The binding tables of a tutorial controller: layout handler names and notification
// names, each with the member of the controller it reaches. A row without a member binds
// the name and does nothing.
template <class Controller>
struct TutorialBindings {
    struct Menu {
        const char* name;
        void (Controller::*member)(engine::Node*);
    };
    struct Observer {
        const char* name;
        void (Controller::*withData)(const KZS::NotificationData&);
        void (Controller::*plain)();  // one of the two is set
    };

    static void bindMenus(Controller& controller, const std::vector<Menu>& table) {
        for (const Menu& row : table) {
            controller.addMenuHandler(row.name, [&controller, &row](engine::Ref* sender) {
                if (row.member) (controller.*row.member)(dynamic_cast<engine::Node*>(sender));
            });
        }
    }

    // The controller observes every name of the table under its own address.
    static void observe(Controller& controller, const std::vector<Observer>& table) {
        KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
        for (const Observer& row : table) {
            centre->addObserver(row.name, &controller,
                                [&controller, &row](const std::string&, const KZS::NotificationData& data) {
                                    if (row.withData)
                                        (controller.*row.withData)(data);
                                    else if (row.plain)
                                        (controller.*row.plain)();
                                });
        }
    }
};
