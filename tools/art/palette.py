"""The game's colours: near-black ink, cold greys of night and fog, and one accent per chapter."""

INK = "#06070a"        # silhouettes
NIGHT = "#0d1016"      # deepest sky and rooms
DUSK = "#1b202b"
SLATE = "#2c3340"
FOG = "#9aa3b5"
BONE = "#d9d1c1"       # light things: paper, faces, interface
ASH = "#8c8a86"
BLOOD = "#a3302a"      # the game's own mark: logos, danger

# One accent a chapter, used for its lights and the things the player must notice.
ACCENT = {
    "level1": "#6fae9c",   # sea mist over the swamp
    "level2": "#b9a24e",   # moss and lantern light in the forest
    "level3": "#dc7a3c",   # embers of home
    "level4": "#9468cf",   # the dark room's violet
    "level5": "#86acd9",   # dawn over the sea
    "road": "#c0573a",     # episode two, chapter one: rust
    "park": "#86c060",     # the dark park's sick green
    "building": "#e2b650", # sodium lamps of the building
    "zorev": "#c83040",    # Zorev's red
    "mansion": "#ebc678",  # candle light
    "ui": "#c9a45c",
}
