#pragma once

// The kind of control a screen reader announces. arDefault leaves it to Qt.
enum class TAccessibleRole { arDefault, arLabel, arPushButton, arGraphic };
