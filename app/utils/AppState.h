#pragma once

// The application-state byte, shared by the whole process; 1 until someone sets it.
class AppState {
public:
    static AppState& instance();

    unsigned char getValue() const { return m_value; }
    void setValue(unsigned char value) { m_value = value; }

private:
    AppState() = default;
    unsigned char m_value = 1;
};
