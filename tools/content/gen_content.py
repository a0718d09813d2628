#!/usr/bin/env python3
"""Writes Tidewing's data tables (data/TXT) and map layouts (data/layouts).

Every number of the campaign comes from the curves at the top of this file. The
economy (income, prices) is fixed first; a simulated player who wins every
level once, replays a quarter of them and plays one challenge per level then
spends it greedily, and the enemy strength of every level follows what that
player can field there. `--report` prints the simulation.

Usage: tools/content/gen_content.py [--out DIR] [--report]
"""

import argparse
import math
import os

LEVELS = 48
ISLANDS = 8

# ---------------------------------------------------------------- economy


def level_gold(L):
    return nice(700 * 1.07 ** L)


def level_exp(L):
    return nice(180 * 1.06 ** L)


def level_energy(L):
    return 4 + (L // 6) // 2  # 4, 4, 5, 5, 6, 6, 7, 7 by island


# coins for one upgrade step at ladder position s (see the item tables)
def step_cost(s):
    return nice(100 * 1.095 ** s)


def nice(v):
    """Round to two significant figures (three above 10000)."""
    v = float(v)
    if v < 10:
        return int(round(v))
    digits = 3 if v >= 10000 else 2
    mag = 10 ** (int(math.floor(math.log10(v))) - digits + 1)
    return int(round(v / mag) * mag)


# ---------------------------------------------------------------- fighters
# id, name, tier, hp, rank, unlocktype (0 dia, 1 coin, 2 pieces), price, slots, star
FIGHTERS = [
    (100, "Gull", 1, 800, -1, 1, 0, 3, 1.0),
    (101, "Petrel", 1, 1000, 3, 1, 3500, 3, 1.5),
    (102, "Tern", 2, 1250, 5, 2, 10, 4, 2.0),
    (103, "Skua", 2, 1450, 6, 1, 14000, 4, 2.5),
    (104, "Shearwater", 3, 1800, 7, 0, 250, 4, 3.0),
    (105, "Gannet", 3, 2100, 8, 1, 30000, 4, 3.5),
    (106, "Cormorant", 4, 2600, 10, 2, 14, 5, 4.0),
    (107, "Frigatebird", 4, 3000, 10, 1, 60000, 5, 4.5),
    (108, "Albatross", 5, 3700, 12, 2, 16, 5, 5.0),
    (109, "Tidewing", 5, 4400, 13, 1, 150000, 5, 5.0),
]

# rank steps (experience per rank, the progress store's table)
RANK_STEPS = [160, 307, 1010, 1502, 1983, 3866, 4892, 5882, 6837, 10549,
              15364, 13926, 15291, 16573, 22399, 19154, 20167, 21095]


def rank_of(exp):
    index = 0
    rest = exp
    for i, step in enumerate(RANK_STEPS):
        if rest >= step:
            rest -= step
            index = i + 1
    return index + 1

# ---------------------------------------------------------------- equipment
# Every item of a kind sits on one ladder: item i at upgrade level k has
# ladder position s = base[i] + k; stats and upgrade prices follow s.
# unlock: (type, amount) with type 0 diamonds, 1 coins (None = computed from
# the ladder), 2 pieces; planelevel = lowest fighter tier that carries it.

GUNS = [  # name, planelevel, unlock
    ("Rattler M1", 1, (1, 0)), ("Rattler M2", 1, (1, None)),
    ("Hailstorm", 2, (1, None)), ("Hailstorm II", 2, (1, None)),
    ("Tempest", 3, (0, 150)), ("Tempest II", 3, (1, None)),
    ("Cyclone", 4, (1, None)), ("Cyclone X", 4, (2, 15)),
    ("Maelstrom", 5, (1, None)), ("Leviathan", 5, (2, 25)),
]
ARMOURS = [
    ("Tin Plate", 1, (1, 0)), ("Steel Plate", 1, (1, None)),
    ("Composite", 2, (1, None)), ("Ceramic Shell", 3, (0, 120)),
    ("Reactive Plate", 3, (1, None)), ("Titan Plate", 4, (1, None)),
    ("Bastion", 5, (1, None)), ("Aegis", 5, (2, 20)),
]
LONGS = [
    ("Harpoon", 1, (1, 0)), ("Harpoon II", 1, (1, None)),
    ("Lancer", 2, (1, None)), ("Lancer LR", 3, (0, 140)),
    ("Javelin", 3, (1, None)), ("Trident", 4, (1, None)),
    ("Longbow", 5, (1, None)), ("Spear of Dawn", 5, (2, 20)),
]
MULTIS = [
    ("Swarm", 1, (1, None)), ("M_Through", 1, (0, 60)),
    ("Hornet Nest", 2, (1, None)), ("Scatter", 3, (1, None)),
    ("Wasp Cloud", 3, (0, 160)), ("Hydra", 4, (2, 15)),
    ("Locust", 5, (1, None)), ("Thunderhead", 5, (2, 20)),
]
LURES = [  # name, flares, unlock, planelevel, star
    ("Flare Pack", 2, (1, 1500), 1, 2.0),
    ("Phantom Pack", 4, (2, 10), 3, 4.0),
]

GROWTH = 1.06    # stat growth per ladder step
PEN_STEP = 10     # penetration and armour per ladder step
GUN_BASE = [4 * i for i in range(10)]        # s 0..45
EIGHT_BASE = [5 * i for i in range(8)]       # s 0..44
MULTI_BASE = [5 * i + 1 for i in range(8)]   # the multi missile starts a step later


def gun_stats(i, k):
    s = GUN_BASE[i] + k
    return dict(att=nice(40 * GROWTH ** s), pen=20 + PEN_STEP * s,
                maxnum=40 + 4 * i + k, time=round(5.0 - 0.2 * i - 0.05 * k, 2))


def long_stats(i, k):
    s = EIGHT_BASE[i] + k
    return dict(att=nice(620 * GROWTH ** s), pen=22 + PEN_STEP * s,
                maxnum=2 + i // 3 + k // 5, time=round(12.0 - 0.5 * i - 0.1 * k, 2))


def multi_stats(i, k):
    s = MULTI_BASE[i] + k
    return dict(att=nice(300 * GROWTH ** s), pen=18 + PEN_STEP * s,
                maxnum=2 + (3 * i) // 4 + k // 5, time=round(14.0 - 0.6 * i - 0.1 * k, 2))


def armour_stats(i, k):
    s = EIGHT_BASE[i] + k
    return dict(hp=nice(300 * GROWTH ** s), def_=10 + PEN_STEP * s)


def upgrade_prices(base):
    # levelupgold[k] is the price of reaching level k (index 0 is never paid)
    return [0] + [step_cost(base + k) for k in range(1, 10)]


def unlock_price(unlock, base, weight=1.0):
    kind, amount = unlock
    if amount is None:
        amount = nice(weight * 3.5 * step_cost(base))
    return kind, amount


# pieces: id -> (type, templateid, description, needed)
#   type: 0 fighter, 1 armour, 2 gun, 3 long-range, 4 multiple, 5 lure
def item_ids():
    ids = {}
    ids["plane"] = [f[0] for f in FIGHTERS]
    ids["armour"] = [200 + i for i in range(len(ARMOURS))]
    ids["gun"] = [300 + i for i in range(len(GUNS))]
    ids["long"] = [400 + i for i in range(len(LONGS))]
    ids["multi"] = [500 + i for i in range(len(MULTIS))]
    ids["lure"] = [600 + i for i in range(len(LURES))]
    return ids


IDS = item_ids()
PIECES = [
    (0, IDS["plane"][2], FIGHTERS[2][1]),
    (0, IDS["plane"][6], FIGHTERS[6][1]),
    (0, IDS["plane"][8], FIGHTERS[8][1]),
    (1, IDS["armour"][7], ARMOURS[7][0]),
    (2, IDS["gun"][7], GUNS[7][0]),
    (2, IDS["gun"][9], GUNS[9][0]),
    (3, IDS["long"][7], LONGS[7][0]),
    (4, IDS["multi"][5], MULTIS[5][0]),
    (4, IDS["multi"][7], MULTIS[7][0]),
    (5, IDS["lure"][1], LURES[1][0]),
]


def piece_of(templateid):
    for j, p in enumerate(PIECES):
        if p[1] == templateid:
            return j
    return -1


# campaign drops: (first piece, chance), (second piece, chance) by level
def level_drops(L):
    isl = L // 6
    first = {0: 0, 1: 0, 2: 1, 3: 1, 4: 1, 5: 2, 6: 2, 7: 2}[isl]
    second = {0: 9, 1: 9, 2: 9, 3: 7, 4: 4, 5: 7, 6: 3, 7: 5}[isl]
    if L == 0:
        return (first, 50), (-1, 0)  # the tutorial level: one drop
    c1 = 40 + 5 * (L % 6)
    c2 = 20 + 3 * (L % 6)
    return (first, c1), (second, c2)

# ---------------------------------------------------------------- challenges
# openlevel, energy, plus the win/loss rewards as factors of a campaign level
CHALLENGE_OPEN = {
    "sur": [4, 16, 28],
    "tdm": [6, 18, 30],
    "dtb": [9, 21, 33],
    "ffa": [12, 24, 36],
}
CHALLENGE_ENERGY = [6, 8, 10]
CHALLENGE_DIAMOND = [3, 6, 10]
CHALLENGE_DROPS = {  # piece, chance by difficulty
    "sur": [(9, 10), (6, 8), (8, 6)],
    "tdm": [(0, 25), (7, 20), (5, 15)],
    "dtb": [(1, 25), (4, 20), (3, 15)],
    "ffa": [(9, 25), (2, 20), (6, 15)],
}


def challenge_level(mode, d):
    # the campaign level whose strength a challenge difficulty matches
    return min(LEVELS - 1, CHALLENGE_OPEN[mode][d] + 5)

# ---------------------------------------------------------------- simulation


class Kind:
    """One equipment kind of the simulated player: owned items and levels."""

    def __init__(self, name, items, bases, weight, start_owned):
        self.name = name
        self.items = items
        self.bases = bases
        self.weight = weight
        self.levels = {i: 0 for i in start_owned}

    def best(self):
        return max(self.levels) if self.levels else -1

    def s(self):
        if not self.levels:
            return -1
        return max(self.bases[i] + k for i, k in self.levels.items())

    def buy_option(self, tier):
        """The best coin item within the tier above the owned ones."""
        for i in range(len(self.items) - 1, self.best(), -1):
            item = self.items[i]
            if item[1] > tier:
                continue
            kind, amount = unlock_price(item[2], self.bases[i], self.weight)
            if kind == 1:
                return amount, i
        return None

    def upgrade_option(self):
        i = self.best()
        if i < 0 or self.levels[i] >= 9:
            return None
        k = self.levels[i] + 1
        return nice(step_cost(self.bases[i] + k) * self.weight), i

    def free_unlocks(self, tier, pieces, state):
        """Diamond and piece items that the simulated player takes at once."""
        for i in range(len(self.items) - 1, self.best(), -1):
            item = self.items[i]
            if item[1] > tier:
                continue
            kind, amount = item[2]
            if kind == 0 and state["dia"] >= amount + 40:
                state["dia"] -= amount
            elif kind == 2 and pieces[piece_of(IDS[self.name][i])] >= amount:
                pieces[piece_of(IDS[self.name][i])] -= amount
            else:
                continue
            self.levels[i] = 0
            return


def simulate(report=None):
    """The ladder (gun, armour, long, multi), fighter and purses by level."""
    state = {"coin": 200, "dia": 20, "exp": 0}
    pieces = [0] * 10
    fighter = 0
    owned = {0}
    kinds = [
        Kind("gun", GUNS, GUN_BASE, 1.0, [0]),
        Kind("armour", ARMOURS, EIGHT_BASE, 0.9, [0]),
        Kind("long", LONGS, EIGHT_BASE, 1.0, [0]),
        Kind("multi", MULTIS, MULTI_BASE, 0.9, []),
    ]
    history = []
    bought = {}
    for L in range(LEVELS):
        plays = 1.25
        state["coin"] += level_gold(L) * plays
        state["exp"] += level_exp(L) * plays
        for (p, c) in level_drops(L):
            if p >= 0:
                pieces[p] += plays * c / 100.0
        isl = L // 6
        if L % 6 == 5:  # island star boxes: the first always, the second half the time
            one, two = island_boxes(isl)
            state["dia"] += one[0] + 0.5 * two[0]
            state["coin"] += one[1] + 0.5 * two[1]
        if L == 8:
            pieces[0] += 3  # the login bonus of the first week
        # one challenge per level, won half of the time in second place
        best = None
        for mode in CHALLENGE_OPEN:
            for d in range(3):
                if L >= CHALLENGE_OPEN[mode][d]:
                    best = (mode, d)
        if best:
            mode, d = best
            r = challenge_rewards(mode, d)
            state["coin"] += 0.5 * r["money"] + 0.5 * r["falsemoney"]
            state["exp"] += 0.5 * r["exp"] + 0.5 * r["falseexp"]
            state["dia"] += 0.5 * r["diamond"]
            p, c = CHALLENGE_DROPS[mode][d]
            pieces[p] += 0.5 * c / 100.0
        state["dia"] += ACHIEVEMENT_DIAMONDS_PER_LEVEL
        rank = rank_of(state["exp"])
        # fighters: a better one (higher tier, or more health) when affordable
        for f in range(len(FIGHTERS)):
            fid, name, tier, hp, need, ut, price, slots, star = FIGHTERS[f]
            cur = FIGHTERS[fighter]
            if f in owned or need > rank or (tier, hp) <= (cur[2], cur[3]):
                continue
            if ut == 1 and state["coin"] >= price:
                state["coin"] -= price
            elif ut == 0 and state["dia"] >= price:
                state["dia"] -= price
            elif ut == 2 and pieces[piece_of(fid)] >= price:
                pieces[piece_of(fid)] -= price
            else:
                continue
            owned.add(f)
            fighter = f
            bought[f] = L
        tier = FIGHTERS[fighter][2]
        # a coin fighter of a higher tier that the rank allows is saved for
        saving = 0
        for f in range(len(FIGHTERS)):
            ff = FIGHTERS[f]
            if f not in owned and ff[2] > tier and ff[4] <= rank and ff[5] == 1:
                saving = ff[6]
                break
        budget = state["coin"] - 0.5 * saving
        for k in kinds:
            k.free_unlocks(tier, pieces, state)
        # new items first, then upgrades of the weakest kind
        for k in kinds:
            opt = k.buy_option(tier)
            if opt and opt[0] <= budget:
                state["coin"] -= opt[0]
                budget -= opt[0]
                k.levels[opt[1]] = 0
        while True:
            choice = None
            for k in kinds:
                opt = k.upgrade_option()
                if opt and opt[0] <= budget and (choice is None or k.s() < choice[2].s()):
                    choice = (opt[0], opt[1], k)
            if choice is None:
                break
            cost, i, k = choice
            state["coin"] -= cost
            budget -= cost
            k.levels[i] += 1
        history.append(dict(level=L, fighter=fighter, tier=tier, rank=rank,
                            coin=state["coin"], dia=state["dia"], exp=state["exp"],
                            s=[k.s() for k in kinds], pieces=list(pieces)))
    if report is not None:
        report.append(bought)
    return history


ACHIEVEMENT_DIAMONDS_PER_LEVEL = 5

# ---------------------------------------------------------------- enemy strength


def par(L, hist):
    """Ladder positions the enemies of level L are built against."""
    if L == 0:
        return 0, 0, FIGHTERS[0][3]
    h = hist[L - 1]
    # one step below what the simulated player has: a margin for the player
    gun, armour = max(0, h["s"][0] - 1), max(0, h["s"][1] - 1)
    return gun, armour, FIGHTERS[h["fighter"]][3]


KINDS = [  # code, npctype, npcmode, label
    (0, 0, 0, "fighter"), (1, 0, 1, "fighter 2"),
    (10, 1, 0, "small warship"), (11, 1, 1, "big warship"), (12, 1, 2, "carrier"),
    (20, 2, 0, "tower"), (21, 2, 1, "bunker"), (22, 2, 2, "command post"),
    (23, 2, 3, "signal tower"), (24, 2, 4, "radar"), (25, 2, 5, "house"),
    (26, 2, 6, "house 2"), (27, 2, 7, "sea platform"), (28, 2, 8, "sea fort"),
]
HP_FACTOR = {0: 1.0, 1: 1.25, 10: 4, 11: 7, 12: 10, 20: 2.5, 21: 3.5, 22: 8,
             23: 2, 24: 2, 25: 1.5, 26: 1.5, 27: 3, 28: 3.5}


def attribute(side, L, code, hist):
    """One attribute row for a unit kind at the strength of level L."""
    gun_s, arm_s, fighter_hp = par(min(L, LEVELS - 1), hist)
    extra = max(0, L - (LEVELS - 1))  # challenges beyond the campaign
    g_att = 40 * GROWTH ** (gun_s + extra)
    pen = 20 + PEN_STEP * (gun_s + extra)
    player_hp = fighter_hp + 300 * GROWTH ** arm_s
    player_def = 10 + PEN_STEP * arm_s
    base_hp = 12 * g_att + 100
    hp = base_hp * HP_FACTOR[code] * (1.0 + 0.01 * (L % 6))
    if side == "fri":
        hp *= 0.9
    dfn = max(0, pen - 20) + (10 if code == 21 else 0)  # bunkers are tougher
    npctype = [k[1] for k in KINDS if k[0] == code][0]
    if npctype == 0:
        speed = 110 + L if code == 0 else 120 + L
        speed = min(speed, 165)
    else:
        speed = 0
    if side == "ai":
        gun = player_hp / 70.0
        if npctype == 1:
            gun *= 1.6
        elif npctype == 2:
            gun *= 0.9
        missile = player_hp * (0.2 if npctype == 0 else 0.16)
        gpen = player_def + 10
        mpen = player_def + 10
    else:  # friendly units shoot at enemy units of the same level
        enemy_hp = base_hp
        enemy_def = max(0, pen - 20)
        gun = enemy_hp / 30.0
        missile = enemy_hp * 0.45
        gpen = enemy_def + 5
        mpen = enemy_def + 5
    havemiss = 1 if (npctype == 0 and L >= 18) else 0
    return [int(nice(hp)), int(dfn), int(speed), int(nice(gun)), int(gpen),
            int(nice(missile)), int(mpen), havemiss]

# ---------------------------------------------------------------- text tables


class Table:
    def __init__(self, name, header):
        self.name = name
        self.header = header
        self.rows = []

    def add(self, *cells):
        self.rows.append([cell_text(c) for c in cells])

    def write(self, folder):
        width = len(self.header)
        lines = [",".join(self.header)]
        for r in self.rows:
            assert len(r) <= width, (self.name, r)
            lines.append(",".join(r + [""] * (width - len(r))))
        text = "\r\n".join(lines) + "\r\n"
        with open(os.path.join(folder, self.name + ".txt"), "w", newline="") as f:
            f.write(text)


def cell_text(c):
    if c is None:
        return ""
    if isinstance(c, float):
        if c == int(c):
            return str(int(c)) if abs(c) >= 1e-9 else "0"
        return ("%.3f" % c).rstrip("0").rstrip(".")
    s = str(c)
    assert "," not in s and "\r" not in s and "\n" not in s, s
    return s

# ---------------------------------------------------------------- map frame

RUNWAY_X = {2: -500, 3: -500}           # friendly base -> runway x: both use the big island's runway
FRI_YARD = {2: (-950, -600), 3: (950, -600)}
AI_BASE = {0: (-500, 900), 1: (500, 900), 4: (3000, 3000), 5: (2700, 3300)}
JD_NAME = {2: "Fri_JD_1", 3: "Fri_JD_2", 0: "AI_JD_1", 1: "AI_JD_2", 4: "AI_JD_3", 5: "AI_JD_4"}
ISLAND_NAME = {0: "bigisland_single", 1: "qundao_single", 2: "island_double"}
GROUND = 10

# chapter: island type, friendly base, enemy base, level patterns
CHAPTERS = [
    (0, 2, 0, ["A", "B", "A", "G", "C", "D"]),
    (2, 3, 4, ["B", "H", "G", "E", "C", "J"]),
    (1, -1, -1, ["F", "I", "E", "F", "I", "D"]),
    (0, 2, 1, ["A", "E", "B", "H", "G", "J"]),
    (2, 2, 5, ["G", "C", "B", "E", "H", "D"]),
    (1, -1, -1, ["I", "F", "E", "I", "F", "J"]),
    (2, 3, 4, ["B", "E", "G", "H", "C", "D"]),
    (0, 3, 0, ["H", "E", "G", "B", "C", "J"]),
]
PATTERNS = {
    "A": [0, 1, 2], "B": [0, 3, 1], "C": [1, 4, 2], "D": [3, 1, 1],
    "E": [5, 1, 3], "F": [1, 1, 4], "G": [0, 5, 1], "H": [4, 1, 2],
    "I": [3, 4, 1], "J": [1, 4, 1],
}


def centre_of(island):
    return (1000, 0, 1000) if island == 2 else (0, 0, 0)


def fighter_poses(n, centre, z, height, heading, spread=220):
    cx, _, cz = centre
    out = []
    for j in range(n):
        x = cx + (j - (n - 1) / 2.0) * spread
        y = height + 60 * (j % 3)
        out.append((round(x), y, cz + z + 120 * (j % 2), 0, heading, 0))
    return out


GRID = [(0, 0), (160, 0), (-160, 0), (0, 160), (0, -160), (160, 160), (-160, 160),
        (160, -160), (-160, -160), (320, 0), (-320, 0), (0, 320), (320, 160),
        (-320, 160), (160, 320), (-160, 320)]


class Yard:
    """Hands out building spots around one point, never the same twice."""

    def __init__(self, x, z, y=GROUND):
        self.x, self.z, self.y = x, z, y
        self.used = 0

    def take(self, n, heading):
        out = []
        for _ in range(n):
            dx, dz = GRID[self.used % len(GRID)]
            ring = self.used // len(GRID)
            self.used += 1
            out.append((self.x + dx + 40 * ring, self.y, self.z + dz + 40 * ring, 0, heading, 0))
        return out


def ship_poses(n, start, step, heading, used):
    out = []
    for j in range(n):
        k = used[0] + j
        out.append((start[0] + step[0] * k, 0, start[1] + step[1] * k, 0, heading, 0))
    used[0] += n
    return out

# ---------------------------------------------------------------- the campaign


FRI_BUILD = [20, 21, 23, 24, 25, 26]  # friendly buildings that take turns

HINTS = {
    0: ["Take off from the runway and climb to the marker.",
        "Scramble! Get airborne and reach the marker."],
    1: ["Shoot down the enemy fighters.",
        "Enemy raid incoming. Destroy them all.",
        "Destroy the enemy targets."],
    2: ["Return to base and land on the runway.",
        "Good work. Land on the runway and stop."],
    3: ["Reach the marker before time runs out.",
        "Fly to the marker in time."],
    4: ["Hold out until the time is up.",
        "Survive the enemy waves until the clock runs out."],
    5: ["Fly low under the radar and follow the markers.",
        "Stay below 200 and follow the markers unseen."],
}


def build_campaign(hist):
    steps = []       # dicts
    levels = []      # dicts
    npc_used = {}    # id -> (side, L, code)
    turn = [0]       # which friendly building kind comes next
    for L in range(LEVELS):
        isl = L // 6
        island, fri, ai, patterns = CHAPTERS[isl]
        pattern = patterns[L % 6]
        types = PATTERNS[pattern]
        centre = centre_of(island)
        ground = types[0] == 0
        if ground:
            start = (RUNWAY_X[fri], 12, -950, 0, 0, 0)
        else:
            # a fly-low first step starts low: above 200 it would be discovered at once
            height = 120 if types[0] == 5 else 600
            start = (centre[0], height, centre[2] - 2800, 0, 0, 0)
        tier_l = L
        yard_ai = Yard(*AI_BASE[ai]) if ai >= 0 else Yard(centre[0], centre[2] + 3000, 0)
        yard_fri = Yard(*FRI_YARD[fri]) if fri >= 0 else Yard(centre[0] - 600, centre[2] - 3200, 0)
        ships_ai = [0]
        ships_fri = [0]
        level_steps = []
        for si, t in enumerate(types):
            sid = (L + 1) * 10 + si + 1
            last = si == 2
            groups_e, groups_f = [], []
            n_fighters = min(8, 2 + L // 7) + (1 if si == 2 else 0)
            wing = 1 if (L >= 24 and L % 2 == 0) else 0  # the wingmen's model
            if t == 1:
                kind_f = 1 if (L % 2 == 1 and L >= 6) else 0
                heading = 180
                groups_e.append((kind_f, n_fighters,
                                 fighter_poses(n_fighters, centre, 2400, 700, heading)))
                wants_build = ai >= 0 and (pattern in "BDEGJ" or si == 2)
                wants_ship = island == 1 or (pattern in "DJ" and si == 1)
                if wants_build:
                    nb = 2 + L // 10
                    kinds = [20, 21, 23, 24, 25, 26]
                    for j in range(min(3, 1 + L // 12)):
                        code = kinds[(L + j) % len(kinds)]
                        cnt = max(1, nb // (j + 1))
                        groups_e.append((code, cnt, yard_ai.take(cnt, 180)))
                    if last and pattern in "DEJ":
                        groups_e.append((22, 1, yard_ai.take(1, 180)))
                if wants_ship:
                    if island == 1:
                        codes = [10] + ([11] if L >= 14 else []) + ([12] if L >= 30 else [])
                        for code in codes:
                            cnt = 1 + (L // 16 if code == 10 else 0)
                            groups_e.append((code, cnt, ship_poses(
                                cnt, (centre[0] - 1800, centre[2] + 3800), (700, 0), 90, ships_ai)))
                        if ai < 0 and last:
                            cnt = 1 + L // 16
                            groups_e.append((27, cnt, yard_ai.take(cnt, 180)))
                            if pattern in "DEJ":
                                groups_e.append((28, 1, yard_ai.take(1, 180)))
                    else:
                        groups_e.append((10, 1, ship_poses(
                        1, (centre[0] - 3000, centre[2] - 1200), (0, 500), 0, ships_ai)))
                # wingmen from the second island on
                if L >= 6 and si == 1:
                    nw = 1 + L // 16
                    groups_f.append((wing, nw, fighter_poses(nw, centre, -2300, 650, 0)))
                # our own base to protect: a command post (its loss loses the level)
                # on the fight-survive-land levels, a few buildings elsewhere
                if fri >= 0 and L >= 9 and pattern in "CH":
                    groups_f.append((22, 1, yard_fri.take(1, 0)))
                    groups_f.append((FRI_BUILD[turn[0] % 6], 2, yard_fri.take(2, 0)))
                    turn[0] += 1
                elif fri >= 0 and L >= 12 and last and L % 3 == 0:
                    groups_f.append((FRI_BUILD[turn[0] % 6], 2, yard_fri.take(2, 0)))
                    turn[0] += 1
                # at sea: a friendly warship, and sea platforms to guard
                if island == 1 and si == 0 and L >= 14:
                    code = 10 if L < 24 else (12 if pattern == "F" else 11)
                    groups_f.append((code, 1, ship_poses(
                        1, (centre[0] - 400, centre[2] - 3600), (600, 0), 0, ships_fri)))
                if island == 1 and si == 0 and pattern == "F":
                    groups_f.append((27 if L < 30 else 28, 2, yard_fri.take(2, 0)))
            elif t in (0, 3):
                if t == 3 and L >= 3:
                    n = max(1, n_fighters - 1)
                    groups_e.append((0, n, fighter_poses(n, centre, 2600, 800, 180)))
            elif t == 4:
                n = n_fighters + 1
                groups_e.append((0, n, fighter_poses(n, centre, 2500, 750, 180)))
                if L >= 20:
                    groups_e.append((1, 1 + L // 16, fighter_poses(1 + L // 16, centre, 2900, 900, 180)))
                if L >= 8:
                    nw = 1 + L // 20
                    groups_f.append((wing, nw, fighter_poses(nw, centre, -2300, 650, 0)))
            # time limit and destination
            timelimit = -1
            despos = None
            if t == 0:
                despos = (RUNWAY_X[fri], 150, 1400)
            elif t == 2:
                despos = (RUNWAY_X[fri], GROUND, -600)
            elif t == 3:
                corners = [(-2200, 2600), (2400, 2400), (-2600, -600), (2600, -400)]
                cx, cz = corners[L % 4]
                despos = (centre[0] + cx, 700, centre[2] + cz)
                timelimit = 75 - min(25, L // 2)
            elif t == 4:
                timelimit = 60 + 10 * (L // 8)
            hint = HINTS[t][(L + si) % len(HINTS[t])]
            if t == 1 and any(g[0] == 22 for g in groups_e):
                hint = "Destroy the enemy command post."
            elif t == 1 and any(10 <= g[0] <= 12 for g in groups_e) and not any(g[0] < 10 for g in groups_e[1:]):
                hint = "Sink the enemy warships and clear the sky."
            elif t == 1 and any(g[0] == 22 for g in groups_f):
                hint = "Protect our command post and destroy the raiders."
            resolved_e, resolved_f = [], []
            for code, cnt, poses in groups_e:
                nid = 10000 + tier_l * 100 + code
                npc_used[nid] = ("ai", tier_l, code)
                resolved_e.append((nid, cnt, poses, code))
            for code, cnt, poses in groups_f:
                nid = 20000 + tier_l * 100 + code
                npc_used[nid] = ("fri", tier_l, code)
                resolved_f.append((nid, cnt, poses, code))
            assert len(resolved_e) <= 6 and len(resolved_f) <= 6, (L, si)
            st = dict(id=sid, type=t, hint=hint, enemy=resolved_e, fri=resolved_f,
                      despos=despos, timelimit=timelimit, level=L, index=si)
            steps.append(st)
            level_steps.append(st)
        levels.append(dict(level=L, island=island, fri=fri if ground or 2 in types else fri,
                           ai=ai, steps=level_steps, pattern=pattern, centre=centre,
                           start=start))
    return levels, steps, npc_used


# star conditions: a fixed catalogue, each level picks three rows
def star_catalogue():
    rows = [(1, 1, 0)]
    for pct in (30, 40, 50, 60, 70, 80):
        rows.append((len(rows) + 1, 2, pct))
    for son in range(4):
        rows.append((len(rows) + 1, 3, son))
    for son in range(4):
        rows.append((len(rows) + 1, 4, son))
    for minutes in range(3, 16):
        rows.append((len(rows) + 1, 5, minutes * 60))
    rows.append((len(rows) + 1, 6, 0))
    rows.append((len(rows) + 1, 7, 0))
    return rows


STAR_TEXT = {1: "complete the level", 6: "latent task success", 7: "success the speed competition"}


def star_id(cat, typ, son):
    for r in cat:
        if r[1] == typ and r[2] == son:
            return r[0]
    raise KeyError((typ, son))


def level_duration(level):
    total = 0
    for st in level["steps"]:
        units = sum(g[1] for g in st["enemy"])
        total += {0: 40, 1: 45 + 14 * units, 2: 80, 3: st["timelimit"] * 0.8,
                  4: st["timelimit"] + 5, 5: 110}[st["type"]]
    return total


def pick_stars(level, cat):
    """Star 1 is always the won level; star 2 fits what is special about the
    level (a fly-low or fly-to step, friends to protect), star 3 is general."""
    types = [s["type"] for s in level["steps"]]
    L = level["level"]
    enemy_codes = set(g[3] for s in level["steps"] for g in s["enemy"])
    fri_codes = set(g[3] for s in level["steps"] for g in s["fri"])
    special = []
    if 5 in types:
        special.append((6, 0))
    if 3 in types:
        special.append((7, 0))
    if 22 in fri_codes or any(20 <= c < 30 for c in fri_codes):
        special.append((4, 2))
    if any(10 <= c < 20 for c in fri_codes):
        special.append((4, 3))
    general = []
    if 4 not in types:
        if any(c >= 20 for c in enemy_codes):
            general.append((3, 2))
        if any(10 <= c < 20 for c in enemy_codes):
            general.append((3, 3))
        general.append((3, 0) if L % 2 else (3, 1))
    elif any(c < 10 for c in fri_codes):
        general.append((4, 1))
    general.append((2, min(80, 30 + 10 * (L // 8))))
    minutes = int(math.ceil(level_duration(level) / 60.0)) + 1
    general.append((5, max(3, min(15, minutes)) * 60))
    if special:
        a = special[L % len(special)]
    else:
        a = general[L % len(general)]
    rest = [o for o in general if o != a]
    b = rest[(L // 2) % len(rest)]
    return [star_id(cat, 1, 0), star_id(cat, *a), star_id(cat, *b)]

# ---------------------------------------------------------------- challenge rewards and island boxes


def challenge_rewards(mode, d):
    L = challenge_level(mode, d)
    factor = {"tdm": 1.6, "dtb": 1.8, "ffa": 1.5, "sur": 1.0}[mode]
    return dict(exp=nice(level_exp(L) * factor), money=nice(level_gold(L) * factor),
                diamond=CHALLENGE_DIAMOND[d] + (2 if mode == "dtb" else 0),
                falseexp=nice(level_exp(L) * factor * 0.35),
                falsemoney=nice(level_gold(L) * factor * 0.35))


def island_boxes(isl):
    one = (10 + 2 * isl, nice(800 * 1.45 ** isl))
    two = (20 + 4 * isl, nice(1600 * 1.45 ** isl), 1 + isl // 3)
    return one, two

# ---------------------------------------------------------------- writing


def write_all(out, hist):
    txt = os.path.join(out, "TXT")
    lay = os.path.join(out, "layouts")
    os.makedirs(txt, exist_ok=True)
    os.makedirs(lay, exist_ok=True)
    tables = []

    levels, steps, npc_used = build_campaign(hist)
    cat = star_catalogue()

    # stars
    t = Table("levelstar", ["ID", "type", "sontype", "text"])
    for sid, typ, son in cat:
        if typ == 2:
            text = "at least %d%% HP" % son
        elif typ == 3:
            text = ["kill all enemy", "shoot down all the fighters", "destroy all buildings",
                    "destroy all warships"][son]
        elif typ == 4:
            text = ["protect all friendly units", "protect all friendly fighters",
                    "protect all friendly buildings", "protect all friendly warships"][son]
        elif typ == 5:
            text = "finish the level in %d min" % (son // 60)
        else:
            text = STAR_TEXT[typ]
        t.add(sid, typ, son, text)
    tables.append(t)

    # levels
    locks = level_locks()
    t = Table("level", ["level", "title", "jidi1id", "jidi2id", "step1", "step2", "step3",
                        "star1", "star2", "star3", "success_exp", "success_gold", "energy",
                        "drop1", "drop1_gailv", "drop2", "drop2_gailv", "maxstar", "moneybuy"])
    for lv in levels:
        L = lv["level"]
        stars = pick_stars(lv, cat)
        lv["stars"] = stars
        (p1, c1), (p2, c2) = level_drops(L)
        lock = locks[L // 6] if L % 6 == 0 else (None, None)
        t.add(L, "%d-%d" % (L // 6 + 1, L % 6 + 1), lv["fri"], lv["ai"],
              *[s["id"] for s in lv["steps"]], *stars, level_exp(L), level_gold(L),
              level_energy(L), p1, c1 if p1 >= 0 else None, p2, c2 if p2 >= 0 else None,
              lock[0], lock[1])
    tables.append(t)

    t = Table("levelflag", ["level", "levelflag"])
    for L in range(LEVELS):
        t.add(L, 1 if L % 6 == 5 else 0)
    tables.append(t)

    t = Table("levelbox", ["island", "box", "reward", "typeid", "num"])
    for isl in range(ISLANDS):
        one, two = island_boxes(isl)
        t.add(isl, "box1", "diamonds", 0, one[0])
        t.add(isl, "box1", "coins", 1, one[1])
        t.add(isl, "box2", "diamonds", 0, two[0])
        t.add(isl, "box2", "coins", 1, two[1])
        t.add(isl, "box2", "boxes", 2, two[2])
    tables.append(t)

    # steps
    header = ["ID", "hitinfo", "steptype", "level", "step"]
    for g in range(6):
        header += ["enemy%d_id" % (g + 1), "enemy%d_num" % (g + 1)]
    for g in range(6):
        header += ["fri%d_id" % (g + 1), "fri%d_num" % (g + 1)]
    header.append("timelimit")
    t = Table("gamestep", header)
    for st in steps:
        cells = [st["id"], st["hint"], st["type"], st["level"], st["index"] + 1]
        for g in range(6):
            cells += list(st["enemy"][g][:2]) if g < len(st["enemy"]) else [None, None]
        for g in range(6):
            cells += list(st["fri"][g][:2]) if g < len(st["fri"]) else [None, None]
        cells.append(float(st["timelimit"]))
        t.add(*cells)
    tables.append(t)

    # attributes: every unit kind used by a step, plus the challenge rows
    attrs = {}
    for nid, (side, L, code) in npc_used.items():
        attrs[nid] = (side, L, code)
    chal_attr = {}
    for mode in CHALLENGE_OPEN:
        for d in range(3):
            base = challenge_level(mode, d)
            if mode == "sur":
                ids = []
                for w in range(20):
                    L = base + (w * 6) // 19 - 3
                    aid = 30000 + (max(0, L)) * 100
                    attrs[aid] = ("ai", max(0, L), 0)
                    ids.append(aid)
                chal_attr[(mode, d)] = ids
            else:
                aid = 40000 + base * 100
                attrs[aid] = ("ai", base, 0)
                chal_attr[(mode, d)] = aid
                if mode == "dtb":
                    builds = []
                    for k in range(9):
                        bid = 40000 + base * 100 + 20 + k
                        attrs[bid] = ("ai", base, 20 + k)
                        builds.append(bid)
                    ships = []
                    for k in range(3):
                        sid = 40000 + base * 100 + 10 + k
                        attrs[sid] = ("ai", base, 10 + k)
                        ships.append(sid)
                    chal_attr[("dtbb", d)] = builds
                    chal_attr[("dtbs", d)] = ships
    t = Table("attribute", ["ID", "maxhp", "def", "maxspeed", "machgun", "machgun_pen",
                            "missile", "missile_pen", "havemiss", "unit"])
    labels = {k[0]: k[3] for k in KINDS}
    for aid in sorted(attrs):
        side, L, code = attrs[aid]
        row = attribute(side, L, code, hist)
        who = "enemy" if side == "ai" else "friendly"
        t.add(aid, *row, "%s %s lv%d" % (who, labels[code], L + 1))
    tables.append(t)

    t = Table("npc", ["ID", "npctype", "npcmode", "attribute_id", "unit"])
    kind_of = {k[0]: k for k in KINDS}
    for nid in sorted(npc_used):
        side, L, code = npc_used[nid]
        k = kind_of[code]
        who = "enemy" if side == "ai" else "friendly"
        t.add(nid, k[1], k[2], nid, "%s %s lv%d" % (who, k[3], L + 1))
    tables.append(t)

    # challenges
    names = ["easy", "normal", "hard"]
    t = Table("dtb", ["difficulty", "openlevel", "energy", "planeatt", "unused", "building",
                      "buildatt", "unused", "ship", "shipatt", "exp", "money", "diamond", "drop",
                      "drop_gailv", "falseexp", "falsemoney"])
    bnames = [k[3] for k in KINDS if k[1] == 2]
    snames = [k[3] for k in KINDS if k[1] == 1]
    for d in range(3):
        r = challenge_rewards("dtb", d)
        p, c = CHALLENGE_DROPS["dtb"][d]
        for row in range(9):
            cells = [names[d] if row == 0 else None]
            if row == 0:
                cells += [CHALLENGE_OPEN["dtb"][d], CHALLENGE_ENERGY[d], chal_attr[("dtb", d)]]
            else:
                cells += [None, None, None]
            cells += [None, bnames[row], chal_attr[("dtbb", d)][row], None]
            cells += [snames[row], chal_attr[("dtbs", d)][row]] if row < 3 else [None, None]
            if row == 0:
                cells += [r["exp"], r["money"], r["diamond"], p, c, r["falseexp"], r["falsemoney"]]
            t.add(*cells)
    tables.append(t)

    for mode, loss in (("tdm", True), ("ffa", False)):
        head = ["difficulty", "openlevel", "energy", "planeatt", "exp", "money", "diamond",
                "drop", "drop_gailv"]
        if loss:
            head += ["falseexp", "falsemoney"]
        t = Table(mode, head)
        for d in range(3):
            r = challenge_rewards(mode, d)
            p, c = CHALLENGE_DROPS[mode][d]
            cells = [names[d], CHALLENGE_OPEN[mode][d], CHALLENGE_ENERGY[d], chal_attr[(mode, d)],
                     r["exp"], r["money"], r["diamond"], p, c]
            if loss:
                cells += [r["falseexp"], r["falsemoney"]]
            t.add(*cells)
        tables.append(t)

    t = Table("survival", ["difficulty", "wave", "openlevel", "energy", "enemynum", "enemyatt",
                           "exp", "money", "gem", "piece", "piece_gailv"])
    for d in range(3):
        base = challenge_level("sur", d)
        p, c = CHALLENGE_DROPS["sur"][d]
        for w in range(20):
            n = [2 + w // 3, 3 + w // 3, 3 + w // 2][d]
            exp = nice(level_exp(base) * 0.18 * (w + 1))
            money = nice(level_gold(base) * 0.16 * (w + 1))
            gem = (1 + w // 4) * (d + 1)
            chance = min(90, c + 4 * w)
            t.add(names[d] if w == 0 else None, w + 1,
                  CHALLENGE_OPEN["sur"][d] if w == 0 else None,
                  CHALLENGE_ENERGY[d] if w == 0 else None,
                  n, chal_attr[("sur", d)][w], exp, money, gem, p, chance)
    tables.append(t)

    # pieces
    t = Table("fragment", ["id", "type", "templateid", "description"])
    for j, (typ, tid, desc) in enumerate(PIECES):
        t.add(j, typ, tid, desc)
    tables.append(t)

    # fighters
    t = Table("plane", ["id", "name", "level", "hp", "unlocklevel", "unlocktype", "unlocknum",
                        "weapons", "star"])
    for f in FIGHTERS:
        t.add(*f[:8], float(f[8]))
    tables.append(t)

    # equipment
    def star_of(i, n):
        return round((1.0 + 4.0 * i / (n - 1)) * 2) / 2.0

    t = Table("armour", ["id", "name", "lv", "hp", "def", "levelupgold", "unlocktype",
                         "unlocknum", "planelevel", "star"])
    for i, (name, pl, unlock) in enumerate(ARMOURS):
        prices = upgrade_prices(EIGHT_BASE[i])
        prices = [nice(p * 0.9) for p in prices]
        ut, un = unlock_price(unlock, EIGHT_BASE[i], 0.9)
        for k in range(10):
            s = armour_stats(i, k)
            cells = [IDS["armour"][i], name] if k == 0 else [None, None]
            cells += [k + 1, s["hp"], s["def_"], prices[k]]
            if k == 0:
                cells += [ut, un, pl, float(star_of(i, len(ARMOURS)))]
            t.add(*cells)
    tables.append(t)

    for tname, items, key, statf, bases, weight in (
            ("machinegun", GUNS, "gun", gun_stats, GUN_BASE, 1.0),
            ("longmissile", LONGS, "long", long_stats, EIGHT_BASE, 1.0),
            ("multiplemissile", MULTIS, "multi", multi_stats, MULTI_BASE, 0.9)):
        t = Table(tname, ["id", "name", "lv", "att", "pen", "maxnum", "time", "levelupgold",
                          "unlocktype", "unlocknum", "planelevel", "star"])
        for i, (name, pl, unlock) in enumerate(items):
            prices = [nice(p * weight) for p in upgrade_prices(bases[i])]
            ut, un = unlock_price(unlock, bases[i], weight)
            for k in range(10):
                s = statf(i, k)
                cells = [IDS[key][i], name] if k == 0 else [None, None]
                cells += [k + 1, s["att"], s["pen"], s["maxnum"], float(s["time"]), prices[k]]
                if k == 0:
                    cells += [ut, un, pl, float(star_of(i, len(items)))]
                t.add(*cells)
        tables.append(t)

    t = Table("missilelure", ["id", "name", "num", "unlocktype", "unlocknum", "planelevel", "star"])
    for i, (name, num, (ut, un), pl, star) in enumerate(LURES):
        t.add(IDS["lure"][i], name, num, ut, un, pl, float(star))
    tables.append(t)

    # achievements: targets, reward kinds (0 diamonds, 1 coins), amounts
    ach = [
        ("Complete level N-6", (1, 2, 4), (1, 1, 0), (2000, 6000, 40)),
        ("Complete level N-6", (5, 6, 7), (1, 0, 0), (15000, 50, 80)),
        ("Own N planes", (2, 5, 10), (1, 0, 0), (3000, 40, 100)),
        ("Unlock N machine guns", (2, 5, 10), (1, 1, 0), (1000, 8000, 60)),
        ("Unlock N long_range missile", (2, 4, 8), (1, 1, 0), (1000, 6000, 60)),
        ("Unlock N multi target missile", (1, 4, 8), (1, 1, 0), (800, 6000, 60)),
        ("Kill N enemy planes", (50, 300, 1000), (1, 1, 0), (1500, 10000, 50)),
        ("Kill N battleship", (10, 50, 150), (1, 1, 0), (1500, 8000, 40)),
        ("Destroy N buildings", (30, 150, 500), (1, 1, 0), (1500, 8000, 40)),
        ("Killed by enemy N times", (10, 50, 200), (1, 1, 0), (500, 3000, 20)),
        ("Play the challenge mode N times", (5, 30, 100), (1, 0, 0), (2000, 20, 50)),
        ("Pass N waves in survival mode(easy)", (5, 10, 20), (1, 1, 0), (1000, 3000, 15)),
        ("Pass N waves in survival mode(normal)", (5, 10, 20), (1, 1, 0), (3000, 8000, 25)),
        ("Pass N waves in survival mode(difficult)", (5, 10, 20), (1, 0, 0), (6000, 20, 40)),
        ("Kill N enemy planes in team death match", (20, 100, 300), (1, 1, 0), (1500, 8000, 40)),
        ("Continuous shooting down N planes in free for all", (3, 5, 8), (1, 1, 0), (1500, 5000, 30)),
        ("Win Defend The Base N times", (1, 5, 20), (1, 1, 0), (2000, 8000, 40)),
        ("Landing safely N times.", (5, 20, 50), (1, 1, 0), (800, 3000, 20)),
    ]
    t = Table("achievement", ["id", "tier", "text", "unused", "num", "rewardtype", "rewardnum"])
    for i, (text, nums, kinds, amounts) in enumerate(ach):
        for k in range(3):
            t.add(i if k == 0 else None, k + 1, text if k == 0 else None, None,
                  nums[k], kinds[k], amounts[k])
    tables.append(t)

    t = Table("daily", ["id", "goal", "docstr", "rewardtype", "rewardnum"])
    daily = [
        (6, "Complete all other daily tasks", 0, 10),
        (3, "Win 3 campaign levels", 1, 1000),
        (2, "Finish 2 challenge battles", 1, 1000),
        (3, "Upgrade armour or weapons 3 times", 1, 800),
        (1, "Open boxes once", 0, 2),
        (20, "Shoot down 20 enemy planes", 1, 1200),
        (10, "Play for 10 minutes", 0, 3),
    ]
    for i, (goal, text, rt, rn) in enumerate(daily):
        t.add(i, goal, text, rt, rn)
    tables.append(t)

    t = Table("dailybonus", ["day", "first_type", "first_num", "later_type", "later_num"])
    first = [(1, 500), (0, 5), (3, 4), (1, 1000), (0, 10), (1, 2000), (3, 131)]
    later = [(1, 800), (0, 5), (1, 1500), (3, 4), (1, 2500), (0, 10), (0, 20)]
    for day in range(7):
        t.add(day + 1, *first[day], *later[day])
    tables.append(t)

    t = Table("box", ["id", "minnum", "maxnum", "gailv", "content"])
    t.add(0, 2, 6, 20, "diamonds")
    t.add(1, 300, 1500, 45, "coins")
    t.add(2, 3, 8, 25, "energy")
    weights = [8, 5, 3, 3, 4, 3, 3, 4, 3, 6]
    for j, (typ, tid, desc) in enumerate(PIECES):
        t.add(tid, 1, 1, weights[j], "piece %d %s" % (j, desc))
    tables.append(t)

    for tb in tables:
        tb.write(txt)

    write_layouts(lay, levels, steps)
    return levels, steps


def level_locks():
    need = [0, 9, 20, 32, 45, 58, 72, 86]
    return [(need[i], nice(3000 * 1.6 ** i) if i else 0) for i in range(ISLANDS)]

# ---------------------------------------------------------------- layouts


def fmt(v):
    v = float(v)
    return str(int(v)) if v == int(v) else ("%.2f" % v)


def pose_line(indent, name, p):
    return "  " * indent + name + " " + " ".join(fmt(x) for x in p)


def write_layouts(folder, levels, steps):
    out = ["# Campaign levels: centre, start pose, bases and island of each level.",
           "# Generated by tools/content/gen_content.py.", "alllevels : EditAllLevel"]
    for lv in levels:
        out.append("  level%d : editlevel level=%d" % (lv["level"], lv["level"]))
        out.append(pose_line(2, "center", lv["centre"]))
        out.append(pose_line(2, "00_player", lv["start"]))
        if lv["fri"] >= 0:
            out.append("    " + JD_NAME[lv["fri"]])
        if lv["ai"] >= 0:
            out.append("    " + JD_NAME[lv["ai"]])
        out.append("    " + ISLAND_NAME[lv["island"]])
    write_text(os.path.join(folder, "levels.layout"), out)

    out = ["# Mission steps: spawn poses of every group and the destination points.",
           "# Generated by tools/content/gen_content.py.", "allsteps : EditAllStep"]
    for st in steps:
        out.append("  step%d : editsteppos stepid=%d" % (st["id"], st["id"]))
        for prefix, groups in (("enemy", st["enemy"]), ("fri", st["fri"])):
            for g, (nid, cnt, poses, code) in enumerate(groups):
                out.append("    %s%d" % (prefix, g + 1))
                assert len(poses) == cnt
                for p in poses:
                    out.append(pose_line(3, "m", p))
        if st["despos"] is not None:
            out.append("    despos")
            out.append(pose_line(3, "p", st["despos"]))
    write_text(os.path.join(folder, "steps.layout"), out)

    # challenge maps: EditChaMode challmode 0 tdm, 1 survival, 2 dtb, 3 ffa
    maps = {
        0: [(0, 2, 0), (2, 3, 4), (1, -1, -1)],
        1: [(0, -1, -1), (2, -1, -1), (1, -1, -1)],
        2: [(0, 2, 0), (1, -1, -1), (2, 3, 1)],
        3: [(1, -1, -1), (0, -1, -1), (2, -1, -1)],
    }
    names = {0: "tdm", 1: "survival", 2: "dtb", 3: "ffa"}
    out = ["# Challenge maps, one per mode and difficulty (all centred on the origin,",
           "# where the enemy start points of build.layout lie).",
           "# Generated by tools/content/gen_content.py.", "allcha : EditAllcha"]
    for mode in range(4):
        for d in range(3):
            island, fri, ai = maps[mode][d]
            out.append("  %s%d : EditChaMode challmode=%d modetype=%d" % (names[mode], d, mode, d))
            out.append(pose_line(2, "center", (0, 0, 0)))
            out.append(pose_line(2, "00_player", (0, 600, -2800, 0, 0, 0)))
            if fri >= 0:
                out.append("    " + JD_NAME[fri])
            if ai >= 0:
                out.append("    " + JD_NAME[ai])
            out.append("    " + ISLAND_NAME[island])
    write_text(os.path.join(folder, "challenges.layout"), out)

    # defend the base buildings and ships, and the enemy start points
    out = ["# Defend the base: building and warship groups of the sea map (seamap) and",
           "# the land maps (landmap, through readinfo/readinfo_fri), and the enemy",
           "# fighter start points of the timed challenges (landmap root_start).",
           "# Generated by tools/content/gen_content.py."]
    out.append("seamap : Editbuild issea=1")
    out.append("  roots")
    sea_ai = {7: 3, 8: 2}
    sea_fri = {7: 3, 8: 2}
    yard = Yard(0, 3000, 0)
    for k in range(9):
        out.append("    kind%d" % k)
        for p in yard.take(sea_ai.get(k, 0), 180):
            out.append(pose_line(3, "m", p))
    out.append("  roots_fri")
    yard = Yard(0, -3200, 0)
    for k in range(9):
        out.append("    kind%d" % k)
        for p in yard.take(sea_fri.get(k, 0), 0):
            out.append(pose_line(3, "m", p))
    out.append("  roots_ship")
    used = [0]
    for k, cnt in enumerate((2, 1, 1)):
        out.append("    kind%d" % k)
        for p in ship_poses(cnt, (-2400, 3600), (1200, 0), 90, used):
            out.append(pose_line(3, "m", p))
    out.append("  roots_ship_fri")
    used = [0]
    for k, cnt in enumerate((2, 1, 0)):
        out.append("    kind%d" % k)
        for p in ship_poses(cnt, (-1800, -3800), (1200, 0), 90, used):
            out.append(pose_line(3, "m", p))
    out.append("landmap : Editbuild issea=0")
    land = {0: 3, 1: 2, 2: 1, 3: 1, 4: 1, 5: 2, 6: 2}
    out.append("  roots")
    yard = Yard(0, 1000)
    for k in range(9):
        out.append("    kind%d" % k)
        for p in yard.take(land.get(k, 0), 180):
            out.append(pose_line(3, "m", p))
    out.append("  roots_fri")
    yards = [Yard(-1000, -600), Yard(1000, -600)]
    for k in range(9):
        out.append("    kind%d" % k)
        for j in range(land.get(k, 0)):
            for p in yards[(k + j) % 2].take(1, 0):
                out.append(pose_line(3, "m", p))
    out.append("  root_start")
    for p in fighter_poses(10, (0, 0, 0), 2800, 800, 180, spread=360):
        out.append(pose_line(2, "s", p))
    write_text(os.path.join(folder, "build.layout"), out)


def write_text(path, lines):
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")

# ---------------------------------------------------------------- report


def print_report(hist, bought):
    print("level rank fighter(tier)  gun armour long multi   coins  diamonds")
    for h in hist:
        print("%5s %4d %9s(%d) %5d %6d %4d %5d %7d %9d" % (
            "%d-%d" % (h["level"] // 6 + 1, h["level"] % 6 + 1), h["rank"],
            FIGHTERS[h["fighter"]][1], h["tier"], h["s"][0], h["s"][1], h["s"][2], h["s"][3],
            h["coin"], h["dia"]))
    print("fighters bought:")
    for f, L in sorted(bought.items()):
        print("  %-12s level %d-%d" % (FIGHTERS[f][1], L // 6 + 1, L % 6 + 1))


def main():
    ap = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "data"))
    ap.add_argument("--report", action="store_true")
    args = ap.parse_args()
    extra = []
    hist = simulate(extra)
    if args.report:
        print_report(hist, extra[0])
        return
    write_all(os.path.normpath(args.out), hist)


if __name__ == "__main__":
    main()
