"""What registering the module must write, key by key (the keys below the
roots, the values as {name: data}; "" names a key's default value and
MODULE stands for the module's own path)."""

CLASS_ID = "{2729BE72-7624-4414-AC22-D4D85DAD7399}"
LIBRARY_ID = "{38F0D1CE-1822-49FB-AD06-18EBCA27EAC8}"
MODULE = object()

TOKENS = r"HKLM\SOFTWARE\Microsoft\Speech\Voices\Tokens"


def _voice_token(key, language_name, voice_name, lang, language_id):
    base = TOKENS + "\\" + key
    return {
        base: {
            "": "Orvane Veltra (%s)" % language_name,
            "409": "Orvane_Veltra_" + language_name,
            "419": "Orvane_Veltra_" + language_name,
            "423": "Orvane_Veltra_" + language_name,
            "CLSID": CLASS_ID,
            "VoiceName": voice_name,
            "Lang": lang,
        },
        base + r"\Attributes": {
            "Name": voice_name,
            "Gender": "Female",
            "Age": "Adult",
            "Vendor": "Orvane community",
            "Language": language_id,
        },
    }


KEYS = {
    r"HKCR\Orvane.VeltraTts.1": {"": "OrvaneVeltraTtsClass"},
    r"HKCR\Orvane.VeltraTts.1\CLSID": {"": CLASS_ID},
    r"HKCR\Orvane.VeltraTts": {"": "OrvaneVeltraTtsClass"},
    r"HKCR\Orvane.VeltraTts\CLSID": {"": CLASS_ID},
    r"HKCR\Orvane.VeltraTts\CurVer": {"": "Orvane.VeltraTts.1"},
    r"HKCR\CLSID" + "\\" + CLASS_ID: {"": "OrvaneVeltraTtsClass"},
    r"HKCR\CLSID" + "\\" + CLASS_ID + r"\ProgID": {"": "Orvane.VeltraTts.1"},
    r"HKCR\CLSID" + "\\" + CLASS_ID + r"\VersionIndependentProgID": {"": "Orvane.VeltraTts"},
    r"HKCR\CLSID" + "\\" + CLASS_ID + r"\InprocServer32": {"": MODULE, "ThreadingModel": "Both"},
    r"HKCR\CLSID" + "\\" + CLASS_ID + r"\TypeLib": {"": LIBRARY_ID},
    r"HKCR\TypeLib" + "\\" + LIBRARY_ID + r"\1.0\0\win64": {"": MODULE},
}
KEYS.update(_voice_token("TTS_ORVANE_RU-RU_VELTRA", "Russian", "Veltra Russian", "ru", "419"))
KEYS.update(_voice_token("TTS_ORVANE_BE-BY_Veltra", "Belarussian", "Veltra Belarussian", "be", "423"))

# Removed as a whole on unregistration.
REMOVED = [
    r"HKCR\Orvane.VeltraTts.1",
    r"HKCR\Orvane.VeltraTts",
    r"HKCR\CLSID" + "\\" + CLASS_ID,
    r"HKCR\TypeLib" + "\\" + LIBRARY_ID,
    TOKENS + r"\TTS_ORVANE_RU-RU_VELTRA",
    TOKENS + r"\TTS_ORVANE_BE-BY_Veltra",
]
# Never removed: the keys the module's keys live below.
KEPT = [r"HKCR\CLSID", TOKENS]
