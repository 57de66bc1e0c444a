#pragma once
// Frame time. Scaled values stop while the time scale is 0; real values never do.
namespace eng {

struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;      // scaled step of this frame, seconds
    float realDeltaTime = 0.0f;  // unscaled step of this frame, seconds
    double time = 0.0;           // scaled seconds since start
    double realTime = 0.0;       // unscaled seconds since start
    long long frameCount = 0;
    int targetFrameRate = 60;
    float fixedDeltaTime = 1.0f / 60.0f;  // physics step, seconds
    float maxDeltaTime = 1.0f / 3.0f;     // a longer frame is clipped to this
};

Time& time();

}  // namespace eng
