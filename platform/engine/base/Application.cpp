#include "engine/base/Application.h"

namespace engine {

namespace {
Application* instance = nullptr;
}  // namespace

Application* Application::getInstance() { return instance; }

Application::Application() { instance = this; }

Application::~Application() {
    if (instance == this) instance = nullptr;
}

bool Application::run() { return applicationDidFinishLaunching(); }

}  // namespace engine
