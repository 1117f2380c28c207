// Precompiled for the test kit and every test: the platform's header, and
// GoogleTest and the Qt and standard headers that the tests include. Our own
// headers stay out, as in the platform's.
#pragma once
#include "platform/pch.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <random>
