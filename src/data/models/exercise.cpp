#include "data/models/exercise.h"

namespace nubo {

const std::vector<Exercise> &exerciseCatalogue()
{
    static const std::vector<Exercise> catalogue{
        {"back_extension", "Standing back extension", "Hands on your lower back, gently lean back and breathe.", 30,
         "cheering"},
        {"neck_tilts", "Neck tilts", "Slowly tilt one ear towards each shoulder.", 30, "cheering"},
        {"shoulder_rolls", "Shoulder rolls", "Roll your shoulders up, back and down.", 30, "cheering"},
        {"chest_opener", "Chest opener", "Clasp your hands behind you and lift your chest.", 30, "cheering"},
        {"overhead_side_bend", "Overhead reach", "Reach up tall, then lean gently to each side.", 30, "cheering"},
        {"forward_fold", "Forward fold", "Soften your knees and let your upper body hang.", 30, "cheering"},
        {"marching", "Marching on the spot", "Lift your knees and swing your arms.", 45, "cheering"},
        {"eye_break", "Eye break", "Look at something about 6 metres away and relax your eyes.", 20, "idle"},
        {"deep_breathing", "Deep breathing", "Breathe in for four counts, out for six.", 30, "idle"},
    };
    return catalogue;
}

} // namespace nubo
