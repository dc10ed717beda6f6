#pragma once

// What a pick asks of the framework's picker; the platform's picker takes no options.
struct ImagePickerOptions {};
