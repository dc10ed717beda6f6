#include "engine/base/Application.h"

#include <atomic>

namespace engine {

namespace {
// Java callbacks ask for the application from their own threads before handing work over.
std::atomic<Application*> instance{nullptr};
}  // namespace

Application* Application::getInstance() { return instance.load(); }

Application::Application() { instance.store(this); }

Application::~Application() {
    Application* self = this;
    instance.compare_exchange_strong(self, nullptr);
}

bool Application::run() { return applicationDidFinishLaunching(); }

}  // namespace engine
