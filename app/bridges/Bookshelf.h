#pragma once

namespace qxServices {

// Shows the "moreApps" ad location when it is ready; the argument is not used.
void startBookshelf(bool animated);

}  // namespace qxServices
