"""particles/: the particle descriptions (XML property lists) and their white textures,
which the emitters tint. magic: a burst of gold sparkles; start: bubbles rising in hot
oil; smoke: soft smoke over a grill.

textureFileName is relative to the folder of the description file."""

import math
import cairo

from kit import draw as D
from kit import plist
from kit.jobs import Job, png

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 0x0302, 0x0303

# Every key a description may carry, with the value of a plain gravity emitter; each
# effect below overrides what it needs.
DEFAULTS = {
    "emitterType": 0, "maxParticles": 50, "duration": -1.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "angle": 90.0, "angleVariance": 0.0,
    "speed": 0.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startParticleSize": 16.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 16.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
}
COLOUR_KEYS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")


def colours(start, start_var, finish, finish_var):
    out = {}
    for key, rgba in zip(COLOUR_KEYS, (start, start_var, finish, finish_var)):
        for channel, value in zip(("Red", "Green", "Blue", "Alpha"), rgba):
            out[key + channel] = float(value)
    return out


EFFECTS = {
    "magic": dict(
        texture="magic_star.png", maxParticles=40, duration=0.35,
        particleLifespan=0.9, particleLifespanVariance=0.3, angleVariance=180.0,
        speed=150.0, speedVariance=50.0, gravityy=-180.0, tangentialAcceleration=30.0,
        tangentialAccelVariance=20.0, sourcePositionVariancex=8.0, sourcePositionVariancey=8.0,
        startParticleSize=34.0, startParticleSizeVariance=10.0, finishParticleSize=6.0,
        rotationStart=0.0, rotationStartVariance=45.0, rotationEnd=180.0, rotationEndVariance=90.0,
        blendFuncDestination=GL_ONE,
        **colours((1.0, 0.86, 0.3, 1.0), (0.0, 0.14, 0.3, 0.0), (1.0, 1.0, 1.0, 0.0), (0.0, 0.0, 0.0, 0.0))),
    "start": dict(
        texture="start_bubble.png", maxParticles=60, particleLifespan=0.8, particleLifespanVariance=0.35,
        angleVariance=18.0, speed=36.0, speedVariance=16.0, gravityy=30.0,
        sourcePositionVariancex=110.0, sourcePositionVariancey=12.0,
        startParticleSize=12.0, startParticleSizeVariance=6.0, finishParticleSize=20.0,
        finishParticleSizeVariance=6.0,
        **colours((1.0, 0.95, 0.7, 0.9), (0.0, 0.05, 0.15, 0.1), (1.0, 1.0, 0.9, 0.0), (0.0, 0.0, 0.0, 0.0))),
    "smoke": dict(
        texture="smoke_puff.png", maxParticles=36, particleLifespan=2.2, particleLifespanVariance=0.6,
        angleVariance=14.0, speed=42.0, speedVariance=14.0, gravityx=6.0, gravityy=8.0,
        sourcePositionVariancex=36.0, sourcePositionVariancey=6.0,
        startParticleSize=44.0, startParticleSizeVariance=12.0, finishParticleSize=110.0,
        finishParticleSizeVariance=24.0, rotationStartVariance=180.0, rotationEnd=90.0,
        rotationEndVariance=60.0,
        **colours((0.92, 0.92, 0.95, 0.55), (0.04, 0.04, 0.04, 0.1), (1.0, 1.0, 1.0, 0.0), (0.0, 0.0, 0.0, 0.0))),
}


def description(effect):
    values = dict(DEFAULTS)
    settings = dict(EFFECTS[effect])
    values["textureFileName"] = settings.pop("texture")
    values.update(settings)
    return plist.dumps(values)


def draw_star(ctx, w, h):
    glow = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.8)
    glow.add_color_stop_rgba(0.5, 1, 1, 1, 0.15)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(glow)
    ctx.paint()
    D.paint(ctx, D.star(w / 2, h / 2, w * 0.46, w * 0.2), fill=(1, 1, 1, 1))


def draw_bubble(ctx, w, h):
    r = w / 2 - 2
    D.paint(ctx, D.circle(w / 2, h / 2, r), fill=(1, 1, 1, 0.25), line=(1, 1, 1, 0.95), width=3)
    D.paint(ctx, D.ellipse(w * 0.38, h * 0.34, r * 0.3, r * 0.2), fill=(1, 1, 1, 0.9))


def draw_puff(ctx, w, h):
    for dx, dy, r in ((0.5, 0.55, 0.42), (0.36, 0.42, 0.26), (0.64, 0.4, 0.28)):
        puff = cairo.RadialGradient(w * dx, h * dy, 0, w * dx, h * dy, w * r)
        puff.add_color_stop_rgba(0, 1, 1, 1, 0.7)
        puff.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(puff)
        ctx.arc(w * dx, h * dy, w * r, 0, 2 * math.pi)
        ctx.fill()


def jobs():
    out = [Job(f"particles/{name}.plist", description, (name,)) for name in EFFECTS]
    out += [png("particles/magic_star.png", 64, 64, draw_star),
            png("particles/start_bubble.png", 32, 32, draw_bubble),
            png("particles/smoke_puff.png", 64, 64, draw_puff)]
    return out
