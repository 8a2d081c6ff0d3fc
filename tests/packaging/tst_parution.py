"""The notes of a version, Debian's changelog and the appcast, from the shipped metainfo and from one full of markup."""

import base64
import os
import re
import struct
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from datetime import datetime, timedelta, timezone
from pathlib import Path

PACKAGING = Path(__file__).resolve().parents[2] / "packaging"
sys.path.insert(0, str(PACKAGING))
import parution  # noqa: E402
from cle import Cle  # noqa: E402

METAINFO = PACKAGING / "org.quillet.quillet.metainfo.xml"
# What the program's own tests read.
FLUX = PACKAGING.parent / "tests/watch/pages/appcast.xml"
HOSTILE = """<component><releases>
  <release version="2.0" date="2026-12-24"><description>
    <p>A &lt;b&gt; &amp; ]]&gt;</p><p xml:lang="fr">Le prix &lt;b&gt; &amp; ]]&gt;
      suit</p><ul><li>One</li><li xml:lang="fr">Un</li></ul>
  </description></release>
  <release version="1.0" date="2026-01-02"><description><p>Old</p></description></release>
</releases></component>"""
SPARKLE = "{http://www.andymatuschak.org/xml-namespaces/sparkle}"
# An Ed25519 key of 32 bytes, in PKCS 8: the one of the program's own tests.
CLE = "-----BEGIN PRIVATE KEY-----\n{}\n-----END PRIVATE KEY-----\n"
JOUR = datetime(2026, 12, 24, tzinfo=timezone.utc)


def cle(dossier, graine):
    fichier = Path(dossier, f"{graine}.pem")
    octets = bytes.fromhex("302e020100300506032b657004220420") + graine.encode() * 32
    fichier.write_text(CLE.format(base64.b64encode(octets).decode()), encoding="ascii")
    return Cle(fichier)


class Parution(unittest.TestCase):
    def setUp(self):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        self.cle, self.autre = cle(dossier.name, "q"), cle(dossier.name, "a")
        self.appcast = os.path.join(dossier.name, "appcast.xml")
        self.metainfo = os.path.join(dossier.name, "metainfo.xml")
        Path(self.metainfo).write_text(HOSTILE, encoding="utf-8")

    def inscrire(self, version, notes, jour=JOUR):
        paquets = [
            parution.Paquet(systeme, f"https://telecharger.example/{version}~{systeme}.deb", longueur, f"{longueur:064x}")
            for systeme, longueur in (("debian12", 12), ("debian13", 13))
        ]
        parution.inscrire(self.appcast, version, notes, paquets, jour, self.cle)

    def test_this_version_has_its_notes_and_heads_the_changelog(self):
        version = os.environ["QUILLET_VERSION"]
        for langue in ("fr", None):
            self.assertTrue(parution.notes(METAINFO, version, langue))
        self.assertTrue(parution.journal(METAINFO, "A <a@b.example>", "1").startswith(f"quillet ({version}-1) "))

    def test_the_shops_pictures_are_there_and_of_the_size_that_is_said(self):
        images = ET.parse(METAINFO).findall("screenshots/screenshot/image")
        self.assertTrue(images)
        for image in images:
            octets = (PACKAGING.parent / "docs/images" / image.text.rsplit("/", 1)[1]).read_bytes()
            self.assertEqual(struct.unpack(">II", octets[16:24]), (int(image.get("width")), int(image.get("height"))))

    def test_notes_are_of_one_version_and_one_language(self):
        self.assertEqual(parution.notes(self.metainfo, "2.0"), "Le prix <b> & ]]> suit\n• Un")
        for version in ("1.0", "3.0"):
            with self.assertRaisesRegex(parution.Refus, re.escape(version)):
                parution.notes(self.metainfo, version)

    def test_changelog_has_the_day_and_the_form_debian_wants(self):
        attendu = "  * Old\n\n -- A <a@b.example>  Fri, 02 Jan 2026 00:00:00 +0000\n"
        self.assertTrue(parution.journal(self.metainfo, "A <a@b.example>", "1").endswith(attendu))

    def test_appcast_puts_the_newest_first_and_gives_its_text_back(self):
        self.inscrire("1.0", "Ancienne")
        self.inscrire("2.0", parution.notes(self.metainfo, "2.0"), JOUR + timedelta(days=1))
        entrees = ET.parse(self.appcast).findall("channel/item")
        self.assertEqual([entree.findtext(SPARKLE + "version") for entree in entrees], ["2.0", "1.0"])
        self.assertEqual(entrees[0].findtext("description"), "Le prix <b> & ]]> suit\n• Un")

    def test_appcast_is_the_one_that_the_program_is_tested_with(self):
        self.inscrire("2.0", "Plus vite & mieux\n• Un")
        self.assertEqual(Path(self.appcast).read_text(encoding="utf-8"), FLUX.read_text(encoding="utf-8"))

    def test_a_version_comes_after_all_others(self):
        self.inscrire("1.9", "Ancienne")
        self.inscrire("1.10", "Suivante", JOUR + timedelta(days=1))
        avant = Path(self.appcast).read_bytes()
        for version in ("1.10", "1.10.0", "1.9.5", "1.11-rc1"):
            with self.assertRaisesRegex(parution.Refus, re.escape(version)):
                self.inscrire(version, "Encore", JOUR + timedelta(days=2))
        with self.assertRaisesRegex(parution.Refus, "heure"):
            parution.ouvrir(self.appcast, "2.0", JOUR + timedelta(days=1), self.cle)
        self.assertEqual(Path(self.appcast).read_bytes(), avant)

    def test_a_feed_is_signed_anew_later_and_only_as_this_key_signed_it(self):
        self.inscrire("1.0", "Ancienne")
        demain = JOUR + timedelta(days=1)
        with self.assertRaisesRegex(parution.Refus, "n’existe pas"):
            parution.prolonger(self.appcast + ".faute", demain, self.cle)
        with self.assertRaisesRegex(parution.Refus, "heure"):
            parution.prolonger(self.appcast, JOUR, self.cle)
        with self.assertRaisesRegex(parution.Refus, "pas signé"):
            parution.prolonger(self.appcast, demain, self.autre)
        avant = Path(self.appcast).read_bytes()
        parution.prolonger(self.appcast, demain, self.cle)
        apres = Path(self.appcast).read_bytes()
        self.assertIn(b'expire="2027-06-23T00:00:00Z"', apres)
        self.assertEqual(apres.count(b"signature: "), 1)
        self.assertNotEqual(avant, apres)
        for altere in (apres.replace(b"1.0", b"9.0"), apres[: apres.index(b"<!--")], apres + b"\n"):
            Path(self.appcast).write_bytes(altere)
            with self.assertRaisesRegex(parution.Refus, "pas signé"):
                self.inscrire("10.0", "Nouvelle", JOUR + timedelta(days=2))
            self.assertEqual(Path(self.appcast).read_bytes(), altere)


if __name__ == "__main__":
    unittest.main()
