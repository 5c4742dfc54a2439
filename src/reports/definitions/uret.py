#!/usr/bin/env python3
"""Writes the list, card and graph definitions of this folder.

The definitions are plain JSON and may be edited by hand; this script keeps the many columns of
the lists on one grid so that captions, fields and averages stand exactly under each other.
Run it from anywhere: python3 src/reports/definitions/uret.py [folder]
With a folder, the files go there (and the resource list beside it) instead of here: the report
tests run it so into a scratch folder and compare the result with the files kept here.
"""
import importlib
import json
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else HERE

# A4 landscape for the wide ÖSS lists, portrait for the DBS lists and the cards.
LAND = {"paper": "A4", "orientation": "landscape",
        "margins": {"top": 567, "bottom": 567, "left": 567, "right": 567}}
PORT = {"paper": "A4", "orientation": "portrait",
        "margins": {"top": 720, "bottom": 720, "left": 720, "right": 720}}
LAND_W = 16838 - 2 * 567
PORT_W = 11906 - 2 * 720

BOLD = {"bold": True}


class Def:
    def __init__(self, name, page, width, size=8):
        self.d = {"name": name, "page": page, "font": {"name": "Arial", "size": size},
                  "tables": [], "formulas": {}, "sections": []}
        self.width = width
        self.counts = {"Text": 199, "Field": 0, "Line": 0, "Box": 0}
        self.sec = None

    def table(self, number, name, fields=None):
        t = {"number": number, "name": name}
        if fields:
            t["fields"] = fields
        self.d["tables"].append(t)

    def formula(self, name, text):
        self.d["formulas"][name] = text

    def section(self, name, kind, height, group=None, **opts):
        s = {"name": name, "kind": kind, "height": height, "objects": []}
        if group:
            s["group"] = group
        s.update(opts)
        self.d["sections"].append(s)
        self.sec = s
        return s

    def _name(self, prefix, name):
        if name:
            return name
        self.counts[prefix] += 1
        return "%s%d" % (prefix, self.counts[prefix])

    def _add(self, o, font, align):
        if font:
            f = dict(self.d["font"])
            f.update(font)
            o["font"] = f
        if align:
            o["align"] = align
        self.sec["objects"].append(o)
        return o

    def text(self, text, l, t, w, h=220, font=None, align=None, name=None):
        return self._add({"name": self._name("Text", name), "type": "text", "text": text,
                          "left": l, "top": t, "width": w, "height": h}, font, align)

    def field(self, value, l, t, w, h=220, dec=None, font=None, align=None, name=None):
        o = {"name": self._name("Field", name), "type": "field", "value": value,
             "left": l, "top": t, "width": w, "height": h}
        if dec is not None:
            o["decimals"] = dec
        return self._add(o, font, align)

    def hline(self, l, t, w, lw=10):
        return self._add({"name": self._name("Line", None), "type": "line", "left": l, "top": t,
                          "width": w, "height": 0, "lineWidth": lw}, None, None)

    def vline(self, l, t, h, lw=10):
        return self._add({"name": self._name("Line", None), "type": "line", "left": l, "top": t,
                          "width": 0, "height": h, "lineWidth": lw}, None, None)

    def box(self, l, t, w, h, lw=15):
        return self._add({"name": self._name("Box", None), "type": "box", "left": l, "top": t,
                          "width": w, "height": h, "lineWidth": lw}, None, None)

    def picture(self, l, t, w, h):
        return self._add({"name": "Picture1", "type": "picture", "picture": "logo_yeri.png",
                          "left": l, "top": t, "width": w, "height": h}, None, None)

    def page_number(self):
        self.field("PageNumber", self.width - 800, 40, 800, 220, dec=0, align="right")

    def write(self):
        with open(os.path.join(OUT, self.d["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(self.d, f, ensure_ascii=False, indent=1)
            f.write("\n")


def group_order(d, table, field):
    d.formula("Group #1 Order", ["if IsNull ({%s.%s})" % (table, field), "then 2", "else 2"])


def heading(d, inst, title, sortcap, sorttext, colon):
    """Institution, logo, title and sort caption: the top 820 twips of a list heading."""
    w = d.width
    d.text("", 1500, 0, w - 3000, 330, font={"size": 13, "bold": True}, align="center", name=inst)
    d.picture(w - 1300, 0, 1300, 780)
    d.text("", 1500, 350, w - 3000, 260, font={"size": 10, "bold": True}, align="center",
           name=title)
    d.text("Sıralama Şekli:" if colon else "Sıralama Şekli", 0, 580, 1300, 220, font=BOLD)
    d.text("", 1320, 580, 4500, 220, name=sorttext)


# --- Column grids of the one-line lists --------------------------------------------------------

class Col:
    def __init__(self, caption, value, width, dec=0, avg=None, avgdec=None, align="right"):
        self.caption, self.value, self.width = caption, value, width
        self.dec, self.avg, self.avgdec, self.align = dec, avg, avgdec, align
        self.left = 0


def place(cols, total):
    """Spreads the spare width: the name column first (up to a readable width), then the
    numeric columns, so the grid spans the page."""
    used = sum(c.width for c in cols)
    spare = max(0, total - used)
    names = [c for c in cols if c.align == "left"]
    for c in names:
        grow = min(spare, max(0, 3400 - c.width))
        c.width += grow
        spare -= grow
    numeric = [c for c in cols if c.align == "right" and c.caption != "Sıra"]
    extra = spare // max(1, len(numeric))
    x = 0
    for c in cols:
        if c in numeric:
            c.width += extra
        c.left = x
        x += c.width


def one_line_list(name, table, cols, bands, grouped, inst, title, sortcap, sorttext,
                  colon=True, landscape=True, avg_label="ORTALAMALAR", avg_label_col=None,
                  group_field=None, group_caption=None, group_value=None, extra_head=None,
                  avg_caption=True, size=8):
    d = Def(name, LAND if landscape else PORT, LAND_W if landscape else PORT_W, size)
    d.table(1, table)
    place(cols, d.width)
    for c in cols:
        if c.avg:
            d.formula(c.avg[0], c.avg[1])
    if grouped:
        d.d["groups"] = [{"value": "{%s.%s}" % (table, group_field)}]
        group_order(d, table, group_field)
    d.section("Section1", "reportHeader", 0)
    head_h = 1420 if not group_caption else 1700
    hdr = d.section("Section2", "pageHeader", 0 if grouped else head_h)
    if grouped:
        d.section("Section6", "groupHeader", head_h, group=1, newPageBefore=True)
    heading(d, inst, title, sortcap, sorttext, colon)
    top = 860
    if group_caption:
        d.text(group_caption, 0, top, 700, 240, font={"size": 10, "bold": True})
        d.field(group_value, 720, top, 1500, 240, font={"size": 10, "bold": True}, align="left")
        top += 300
    if extra_head:
        extra_head(d, cols, top)
    for caption, first, last in bands:
        a, b = cols[first], cols[last]
        d.text(caption, a.left, top, b.left + b.width - a.left, 220, font=BOLD, align="center")
        d.hline(a.left + 30, top + 225, b.left + b.width - a.left - 60, 5)
    for c in cols:
        if c.align == "right":
            d.text(c.caption, c.left, top + 260, c.width - 40, 220, font=BOLD, align="right")
        else:
            d.text(c.caption, c.left + 150, top + 260, c.width - 150, 220, font=BOLD)
    d.hline(0, top + 520, d.width, 15)
    d.sec["height"] = top + 560
    d.section("Section3", "details", 280)
    for c in cols:
        if c.align == "right":
            d.field(c.value, c.left, 20, c.width - 40, 220, dec=c.dec, align="right")
        else:
            d.field(c.value, c.left + 150, 20, c.width - 150, 220, align="left")
    d.hline(0, 265, d.width, 5)
    d.section("Section7" if grouped else "Section4", "groupFooter" if grouped else "reportFooter",
              420, **({"group": 1} if grouped else {}))
    label_col = avg_label_col if avg_label_col is not None else next(
        i for i, c in enumerate(cols) if c.align == "left")
    if avg_caption:
        lc = cols[label_col]
        first_avg = next(c for c in cols if c.avg)
        d.text(avg_label, lc.left + 150, 80, first_avg.left - lc.left - 150, 220, font=BOLD)
    for c in cols:
        if c.avg:
            d.field("{@%s}" % c.avg[0], c.left, 80, c.width - 40, 220, dec=c.avgdec)
    d.hline(0, 20, d.width, 15)
    if grouped:
        d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 300)
    d.page_number()
    d.write()


# --- ÖSS score-type lists ----------------------------------------------------------------------

def cry_score_list(name, grouped, short_group, bands, totals, score, ea=False):
    T = "Osmaster"
    suffix = ", {Osmaster.Grno})" if grouped else ")"

    def avg(fname, field):
        return (fname, "Average ({%s.%s}%s" % (T, field, suffix))
    cols = [Col("Sıra", "RecordNumber", 420),
            Col("Gr." if short_group else "Grup", "{%s.Grno}" % T, 380),
            # A five-digit number stands a digit's width after the group number, also in the
            # equal-weight lists, which have the least room to spread.
            Col("No", "{%s.DERNO}" % T, 540 if ea else 520),
            Col("Soyadı Adı", "{%s.Adi}" % T, 1800, align="left")]
    band_ranges = []
    for caption, code, prefix in bands + ([totals] if totals else []):
        start = len(cols)
        for letter, dec in (("D", 0), ("Y", 0), ("N", 2)):
            cols.append(Col(letter, "{%s.%s%s}" % (T, code, letter),
                            {"D": 420, "Y": 340, "N": 500}[letter],
                            dec=dec, avg=avg(prefix + letter.lower() + "ort", code + letter),
                            avgdec=1 if letter != "N" else 2))
        band_ranges.append((caption, start, start + 2))
    if ea:
        for i, (caption, puan, gder, der, avgname) in enumerate(score):
            start = len(cols)
            cols.append(Col("Puan", "{%s.%s}" % (T, puan), 780, dec=3, avg=avg(avgname, puan),
                            avgdec=3))
            cols.append(Col("Gr.Sıra", "{%s.%s}" % (T, gder), 720))
            cols.append(Col("Gen.Sıra", "{%s.%s}" % (T, der), 780))
            band_ranges.append((caption, start, start + 2))
    else:
        puan, gder, der, avgname = score
        cols.append(Col("Puan", "{%s.%s}" % (T, puan), 780, dec=3, avg=avg(avgname, puan),
                        avgdec=3))
        cols.append(Col("Gr. Sıra", "{%s.%s}" % (T, gder), 760))
        cols.append(Col("Gen. Sıra", "{%s.%s}" % (T, der), 820))
    # The lists with many lessons print a size smaller so that every column keeps its room.
    one_line_list(name, T, cols, band_ranges, grouped, "Text18", "Text30", None, "Text19",
                  colon=False, group_field="Grno", size=7 if len(cols) > 26 else 8)


def score_lists():
    say1 = [("Matematik", "MAT1", "mat"), ("Geometri", "GEO1", "geo"), ("Fizik", "FIZ1", "fiz"),
            ("Kimya", "KIM1", "kim"), ("Biyoloji", "BIY1", "biy")]
    say2 = [("Matematik 2", "MAT2", "mat"), ("Geometri 2", "GEO2", "geo"),
            ("Fizik 2", "FIZ2", "fiz"), ("Kimya 2", "KIM2", "kim"), ("Biyoloji 2", "BIY2", "biy")]
    soz1 = [("Türkçe", "TUR1", "mat"), ("Tarih", "TAR1", "fiz"), ("Coğrafya", "COG1", "kim"),
            ("Felsefe", "FEL1", "biy")]
    soz2 = [("Türk D.E.", "TUR2", "tur2"), ("T. Coğr.", "COG2", "cog2"),
            ("Psikoloji", "PSI2", "psi2"), ("Tarih 2", "TAR2", "tar2"),
            ("Ü. Coğr.", "UCOG2", "ucog2"), ("Sosyoloji", "SOS2", "sos2"),
            ("Mantık", "MAN2", "man2")]
    ea2 = [("Türk D.E.", "TUR2", "tur2"), ("T. Coğr.", "COG2", "cog2"),
           ("Psikoloji", "PSI2", "psi2"), ("Matematik 2", "MAT2", "mat"),
           ("Geometri 2", "GEO2", "geo")]
    for g, suffix in ((False, ""), (True, "1")):
        cry_score_list("CrySayisal" + suffix, g, False, say1, ("Sayısal - 1", "SAY1", "say"),
                       ("SAY1PUAN", "gder_say1", "der_say1", "puanort"))
        cry_score_list("CrySozel" + suffix, g, False, soz1, ("Sözel - 1", "SOZ1", "say"),
                       ("SOZ1PUAN", "gder_soz1", "der_soz1", "puanort"))
    for g, suffix in ((False, "2"), (True, "3")):
        cry_score_list("CrySayisal" + suffix, g, False, say2, ("Sayısal - 2", "SAY2", "say"),
                       ("SAY2PUAN", "gder_say2", "der_say2", "puanort"))
        cry_score_list("CrySozel" + suffix, g, True, soz2, ("Sözel - 2", "SOZ2", "soz2"),
                       ("SOZ2PUAN", "gder_soz2", "der_soz2", "soz2port"))
        cry_score_list("CryEA" + suffix, g, True, ea2, None,
                       [("Eşit Ağırlık - 1", "EA1PUAN", "gder_ea1", "der_ea1", "puanort"),
                        ("Eşit Ağırlık - 2", "EA2PUAN", "gder_ea2", "der_ea2", "puan2ort")],
                       ea=True)


# --- CryTum2 / CryTum3: part-1 subjects, one line --------------------------------------------

def cry_tum2(name, grouped):
    T = "Osmaster"
    cols = [Col("Gr", "{%s.Grno}" % T, 360), Col("No", "{%s.DERNO}" % T, 520),
            Col("Soyadı Adı", "{%s.Adi}" % T, 1800, align="left")]
    bands = []
    for caption, code in (("Türkçe 1", "TUR1"), ("Tarih", "TAR1"), ("Coğrafya", "COG1"),
                          ("Felsefe", "FEL1"), ("Matematik 1", "MAT1"), ("Geometri 1", "GEO1"),
                          ("Fizik 1", "FIZ1"), ("Kimya 1", "KIM1"), ("Biyoloji 1", "BIY1")):
        start = len(cols)
        prefix = code[:-1].lower()
        for letter, dec in (("D", 0), ("Y", 0), ("N", 2)):
            # The grouped twin keeps the whole-list averages in its group footers.
            # 360: room for an average of one decimal ("13,0") under the counts, a digit's
            # width from its neighbours at the list's 7 points.
            cols.append(Col(letter, "{%s.%s%s}" % (T, code, letter), 360 if letter != "N" else 480,
                            dec=dec, avg=(prefix + letter.lower() + "ort",
                                          "Average ({%s.%s%s})" % (T, code, letter)),
                            avgdec=1 if letter != "N" else 2))
        bands.append((caption, start, start + 2))
    cols.append(Col("EA 1", "{%s.EA1PUAN}" % T, 760, dec=3))
    cols.append(Col("EA 2", "{%s.EA2PUAN}" % T, 760, dec=3))
    # As the score lists with many lessons: a size smaller, so that the name keeps its room.
    one_line_list(name, T, cols, bands, grouped, "Text18", "Text30", None, "Text19",
                  colon=True, group_field="Grno", size=7)


# --- DBS lists ---------------------------------------------------------------------------------

def dbs_list(name, grouped, with_name):
    T = "DBSMASTER" if with_name else "osmaster"
    suffix = ",{%s.e_grno})" % T if grouped else ")"

    def avg(fname, field):
        return (fname, "Average ({%s.%s}%s" % (T, field, suffix))
    cols = [Col("Sıra", "RecordNumber", 500)]
    if not grouped:
        cols.append(Col("Grup", "{%s.e_grno}" % T, 500))
    cols.append(Col("No", "{%s.e_derno}" % T, 700))
    if with_name:
        cols.append(Col("Adı Soyadı", "{%s.e_adi}" % T, 3000, align="left"))
    first_count = len(cols)
    cols += [Col("Doğru", "{%s.e_sd}" % T, 700, avg=avg("sozdogort", "e_sd"), avgdec=2),
             Col("Yanlış", "{%s.e_sy}" % T, 700, avg=avg("sozyanort", "e_sy"), avgdec=2),
             Col("Net", "{%s.e_sn}" % T, 750, dec=2, avg=avg("soznetort", "e_sn"), avgdec=2),
             Col("Puan", "{%s.e_sospuan}" % T, 900, dec=3, avg=avg("sozpuanort", "e_sospuan"),
                 avgdec=3),
             Col("Grup Sıra", "{%s.gder_sos}" % T, 850),
             Col("Genel Sıra", "{%s.der_sos}" % T, 900)]

    def lesson(d, cols, top):
        a, b = cols[first_count], cols[-1]
        d.text("", a.left, top, b.left + b.width - a.left, 220, font=BOLD, align="center",
               name="Text17")
        # Down to the rule under the captions, not into the first line.
        d.vline(a.left + 80, top, 520)

    label_col = 1 if not with_name else next(i for i, c in enumerate(cols) if c.align == "left")
    one_line_list(name, T, cols, [], grouped, "Text19", "Text23", None, "Text25", colon=False,
                  landscape=False, avg_label="Ortalamalar", avg_label_col=label_col,
                  group_field="e_grno", group_caption="Grubu" if grouped else None,
                  group_value="{%s.e_grno}" % T, extra_head=lesson,
                  avg_caption=not (grouped and not with_name))


# --- Liste / Liste1: the general list, two lines per student --------------------------------

def liste(name, grouped):
    T = "osmaster"
    d = Def(name, LAND, LAND_W)
    d.table(1, T)
    if grouped:
        d.table(2, "gruplar", ["E_Grno", "E_Grad"])
        d.d["links"] = [{"from": "osmaster.Grno", "to": "gruplar.E_Grno"}]
        d.d["groups"] = [{"value": "{osmaster.Grno}"}]
        group_order(d, T, "Grno")
    w = d.width
    # Column grid: fixed columns, then 3 blocks.
    x = 0
    grid = {}

    def col(key, width):
        nonlocal x
        grid[key] = (x, width)
        x += width
    col("sira", 450)
    if not grouped:
        col("grup", 450)
    col("no", 600)
    col("adi", 2500)
    blocks = [("SAYISAL", "say"), ("SÖZEL", "soz"), ("EŞİT AĞ.", "ea")]
    numeric = []
    for _, st in blocks:
        names = ["dog", "yan", "net", "puan", "gr", "gen"] if st != "ea" else ["puan", "gr", "gen"]
        for n in names:
            numeric.append((st, n))
    base = {"dog": 560, "yan": 560, "net": 640, "puan": 760, "gr": 800, "gen": 860}
    rest = w - x - sum(base[k[1]] for k in numeric)
    for key in numeric:
        col(key, base[key[1]] + rest // len(numeric))
    gr_cap = "Grup Sıra" if grouped else "Gr. Sıra"
    gen_cap = "Genel Sıra" if grouped else "Gen. Sıra"
    caps = {"dog": "Doğru", "yan": "Yanlış", "net": "Net", "puan": "Puan", "gr": gr_cap,
            "gen": gen_cap}
    upper = {"say": "SAY", "soz": "SOZ", "ea": "EA"}
    suffix = ",{osmaster.grno})" if grouped else ")"
    letters = {"dog": "d", "yan": "y", "net": "n", "puan": "puan"}
    for st in ("say", "soz", "ea"):
        for line in (1, 2):
            for c in ("dog", "yan", "net", "puan"):
                if st == "ea" and c != "puan":
                    continue
                fname = st + ("2" if line == 2 else "") + c + "ort"
                d.formula(fname, "Average ({osmaster.%s%d%s}%s" % (st, line, letters[c], suffix))

    d.section("Section1", "reportHeader", 0)
    head_h = 1460 if not grouped else 1760
    d.section("Section2", "pageHeader", 0 if grouped else head_h)
    if grouped:
        d.section("Section6", "groupHeader", head_h, group=1, newPageBefore=True)
    heading(d, "Text19", "Text23", None, "Text25", colon=not grouped)
    top = 860
    if grouped:
        d.text("Grubu", 0, top, 700, 240, font={"size": 10, "bold": True})
        d.field("{osmaster.Grno}", 720, top, 500, 240, font={"size": 10, "bold": True},
                align="left")
        d.field("{gruplar.E_Grad}", 1300, top, 5000, 240, font={"size": 10, "bold": True})
        top += 300
    for caption, st in blocks:
        first = grid[(st, "dog")] if st != "ea" else grid[(st, "puan")]
        last = grid[(st, "gen")]
        d.text(caption, first[0], top, last[0] + last[1] - first[0], 220, font=BOLD,
               align="center")
        d.hline(first[0] + 30, top + 225, last[0] + last[1] - first[0] - 60, 5)
    fixed = [("sira", "Sıra"), ("grup", "Grup"), ("no", "No"), ("adi", "Adı Soyadı")]
    for key, cap in fixed:
        if key in grid:
            l, cw = grid[key]
            if key == "adi":
                d.text(cap, l + 150, top + 260, cw - 150, 220, font=BOLD)
            else:
                d.text(cap, l, top + 260, cw - 40, 220, font=BOLD, align="right")
    if not grouped:
        l, cw = grid["adi"]
        d.text("T.C. Kimlik No", l + 150, top + 480, cw - 150, 220, font=BOLD)
    for key in numeric:
        l, cw = grid[key]
        d.text(caps[key[1]], l, top + 260, cw - 40, 220, font=BOLD, align="right")
    d.hline(0, top + 720, w, 15)
    d.sec["height"] = top + 760

    d.section("Section3", "details", 520)

    def num(key, value, t, dec):
        l, cw = grid[key]
        d.field(value, l, t, cw - 40, 220, dec=dec, align="right")
    num("sira", "RecordNumber", 20, 0)
    if not grouped:
        num("grup", "{osmaster.Grno}", 20, None)
    num("no", "{osmaster.DERNO}", 20, None)
    l, cw = grid["adi"]
    d.field("{osmaster.Adi}", l + 150, 20, cw - 150, 220, align="left")
    d.field("{osmaster.Kimlik}", l + 150, 260, cw - 150, 220, align="left")
    for line, t in ((1, 20), (2, 260)):
        for st in ("say", "soz"):
            U = upper[st] + str(line)
            num((st, "dog"), "{osmaster.%sD}" % U, t, 0)
            num((st, "yan"), "{osmaster.%sY}" % U, t, 0)
            num((st, "net"), "{osmaster.%sN}" % U, t, 2)
            num((st, "puan"), "{osmaster.%sPUAN}" % U, t, 3)
            num((st, "gr"), "{osmaster.gder_%s%d}" % (st, line), t, 0)
            num((st, "gen"), "{osmaster.der_%s%d}" % (st, line), t, 0)
        num(("ea", "puan"), "{osmaster.EA%dPUAN}" % line, t, 3)
        num(("ea", "gr"), "{osmaster.gder_ea%d}" % line, t, 0)
        num(("ea", "gen"), "{osmaster.der_ea%d}" % line, t, 0)
    d.hline(0, 505, w, 5)

    d.section("Section7" if grouped else "Section4", "groupFooter" if grouped else "reportFooter",
              640, **({"group": 1} if grouped else {}))
    d.hline(0, 20, w, 15)
    l, cw = grid["adi"]
    d.text("Ortalamalar", l + 150, 80, cw - 150, 220, font=BOLD)
    decs = {"dog": 2, "yan": 2, "net": 2, "puan": 3}
    for line, t in ((1, 80), (2, 320)):
        for st in ("say", "soz", "ea"):
            for c in ("dog", "yan", "net", "puan"):
                if st == "ea" and c != "puan":
                    continue
                fname = st + ("2" if line == 2 else "") + c + "ort"
                num((st, c), "{@%s}" % fname, t, decs[c])
    if grouped:
        d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 300)
    d.page_number()
    d.write()


# --- CryTum / CryTum1: every subject, six lines per student ----------------------------------

def cry_tum(name, grouped):
    T = "Osmaster"
    d = Def(name, LAND, LAND_W, size=7)
    d.table(1, T)
    if grouped:
        d.d["groups"] = [{"value": "{Osmaster.Grno}"}]
        group_order(d, T, "Grno")
    w = d.width
    lines = [["MAT1", "GEO1", "FIZ1", "KIM1", "BIY1", None, None, "SAY1"],
             ["TUR1", "TAR1", "COG1", "FEL1", None, None, None, "SOZ1"],
             ["MAT2", "GEO2", "FIZ2", "KIM2", "BIY2", None, None, "SAY2"],
             ["TUR2", "COG2", "PSI2", "TAR2", "UCOG2", "SOS2", "MAN2", "SOZ2"]]
    names = {"MAT1": "Matematik", "TUR1": "Türkçe", "MAT2": "Matematik", "TUR2": "Türk D.E.",
             "GEO1": "Geometri", "TAR1": "Tarih", "GEO2": "Geometri", "COG2": "T. Coğr.",
             "FIZ1": "Fizik", "COG1": "Coğrafya", "FIZ2": "Fizik", "PSI2": "Psikoloji",
             "KIM1": "Kimya", "FEL1": "Felsefe", "KIM2": "Kimya", "TAR2": "Tarih 2",
             "BIY1": "Biyoloji", "BIY2": "Biyoloji", "UCOG2": "Ü. Coğr.", "SOS2": "Sosyoloji",
             "MAN2": "Mantık", "SAY1": "Sayısal - 1", "SOZ1": "Sözel - 1", "SAY2": "Sayısal - 2",
             "SOZ2": "Sözel - 2"}
    labels = ["Sayısal - 1", "Sözel - 1", "Sayısal - 2", "Sözel - 2", "Eşit Ağırlık 1",
              "Eşit Ağırlık 2"]
    left_w = {"sira": 420, "gr": 360, "no": 500}
    x_name = 0
    name_w = 2000
    x_label = name_w
    label_w = 1000
    x_blocks = x_label + label_w
    rank_w = 700
    puan_w = 820
    block_w = (w - x_blocks - puan_w - 2 * rank_w) // 8
    dw = block_w * 30 // 100
    nw = block_w - 2 * dw
    x_puan = x_blocks + 8 * block_w
    suffix = ", {Osmaster.Grno})" if grouped else ")"
    puan_names = {"SAY1": "puanort", "SOZ1": "sozport", "SAY2": "say2port", "SOZ2": "soz2port"}
    for li, line in enumerate(lines):
        for code in line:
            if not code:
                continue
            base = code[:-1].lower() + ("2" if code.endswith("2") else "")
            for letter in "DYN":
                d.formula(base + letter.lower() + "ort",
                          "Average ({Osmaster.%s%s}%s" % (code, letter, suffix))
        d.formula(puan_names[line[7]], "Average ({Osmaster.%sPUAN}%s" % (line[7], suffix))

    d.section("Section1", "reportHeader", 0)
    grid_top = 860
    head_h = grid_top + 5 * 200 + 80
    d.section("Section2", "pageHeader", 0 if grouped else head_h)
    if grouped:
        d.section("Section6", "groupHeader", head_h, group=1, newPageBefore=True)
    heading(d, "Text18", "Text30", None, "Text19", colon=False)
    bold = {"bold": True}
    # Left captions.
    d.text("Sıra", 0, grid_top, left_w["sira"] - 40, 200, font=bold, align="right")
    d.text("Gr.", left_w["sira"], grid_top, left_w["gr"] - 40, 200, font=bold, align="right")
    d.text("No", left_w["sira"] + left_w["gr"], grid_top, left_w["no"], 200, font=bold,
           align="right")
    d.text("Soyadı Adı", x_name, grid_top + 200, name_w, 200, font=bold)
    d.text("T.C. Kimlik", x_name, grid_top + 400, name_w, 200, font=bold)
    for li, line in enumerate(lines):
        t = grid_top + li * 200
        d.text(labels[li], x_label, t, label_w, 200, font=bold)
        for bi, code in enumerate(line):
            if code:
                d.text(names[code], x_blocks + bi * block_w, t, block_w - 40, 200, font=bold,
                       align="center")
    t = grid_top + 4 * 200
    for bi in range(8):
        bx = x_blocks + bi * block_w
        for k, letter in enumerate("DYN"):
            cx = bx + (0 if k == 0 else dw if k == 1 else 2 * dw)
            cw = dw if k < 2 else nw
            d.text(letter, cx, t, cw - 40, 200, font=bold, align="right")
        d.vline(bx - 20, grid_top, 1000, 5)
    d.vline(x_puan - 20, grid_top, 1000, 5)
    d.text("Puan", x_puan, t, puan_w - 40, 200, font=bold, align="right")
    d.text("Gr. Sıra", x_puan + puan_w, t, rank_w - 40, 200, font=bold, align="right")
    d.text("Gen. Sıra", x_puan + puan_w + rank_w, t, rank_w - 20, 200, font=bold, align="right")
    d.hline(0, grid_top + 1020, w, 15)
    d.sec["height"] = head_h + 20

    d.section("Section3", "details", 6 * 190 + 40)
    d.field("RecordNumber", 0, 10, left_w["sira"] - 40, 190, dec=0, align="right")
    d.field("{Osmaster.Grno}", left_w["sira"], 10, left_w["gr"] - 40, 190, align="right")
    d.field("{Osmaster.DERNO}", left_w["sira"] + left_w["gr"], 10, left_w["no"], 190,
            align="right")
    d.field("{Osmaster.Adi}", x_name, 200, name_w, 190, align="left", font=bold)
    d.field("{Osmaster.Kimlik}", x_name, 390, name_w, 190, align="left")
    puans = ["SAY1PUAN", "SOZ1PUAN", "SAY2PUAN", "SOZ2PUAN", "EA1PUAN", "EA2PUAN"]
    ranks = ["say1", "soz1", "say2", "soz2", "ea1", "ea2"]
    for li in range(6):
        t = 10 + li * 190
        d.text(labels[li], x_label, t, label_w, 190, font=bold)
        if li < 4:
            for bi, code in enumerate(lines[li]):
                if not code:
                    continue
                bx = x_blocks + bi * block_w
                d.field("{Osmaster.%sD}" % code, bx, t, dw - 40, 190, dec=0, align="right")
                d.field("{Osmaster.%sY}" % code, bx + dw, t, dw - 40, 190, dec=0, align="right")
                d.field("{Osmaster.%sN}" % code, bx + 2 * dw, t, nw - 40, 190, dec=2,
                        align="right")
        d.field("{Osmaster.%s}" % puans[li], x_puan, t, puan_w - 40, 190, dec=3, align="right")
        d.field("{Osmaster.gder_%s}" % ranks[li], x_puan + puan_w, t, rank_w - 40, 190, dec=0,
                align="right")
        d.field("{Osmaster.der_%s}" % ranks[li], x_puan + puan_w + rank_w, t, rank_w - 20, 190,
                dec=0, align="right")
    d.hline(0, 6 * 190 + 25, w, 5)

    d.section("Section7" if grouped else "Section4", "groupFooter" if grouped else "reportFooter",
              5 * 190 + 100, **({"group": 1} if grouped else {}))
    d.hline(0, 10, w, 15)
    d.text("ORTALAMALAR", x_name, 40, name_w, 190, font=bold)
    for li, line in enumerate(lines):
        t = 40 + (li + 1) * 190
        d.text(labels[li], x_label, t, label_w, 190, font=bold)
        for bi, code in enumerate(line):
            if not code:
                continue
            bx = x_blocks + bi * block_w
            base = code[:-1].lower() + ("2" if code.endswith("2") else "")
            d.field("{@%sdort}" % base, bx, t, dw - 40, 190, dec=1, align="right")
            d.field("{@%syort}" % base, bx + dw, t, dw - 40, 190, dec=1, align="right")
            d.field("{@%snort}" % base, bx + 2 * dw, t, nw - 40, 190, dec=2, align="right")
        d.field("{@%s}" % puan_names[line[7]], x_puan, t, puan_w - 40, 190, dec=3,
                align="right")
    if grouped:
        d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 300)
    d.page_number()
    d.write()


# --- Karne2: the ÖSS report card ---------------------------------------------------------------

def karne2():
    d = Def("Karne2", PORT, PORT_W, size=8)
    d.table(1, "osmaster")
    d.table(2, "Gecicicevap")
    d.d["groups"] = [{"value": "{osmaster.Grno}"}, {"value": "{osmaster.DERNO}"}]
    d.formula("Group #1 Order", ["if IsNull ({osmaster.Grno})", "then 2", "else 2"])
    d.formula("Group #2 Order", ["if IsNull ({osmaster.DERNO})", "then 2", "else 2"])
    w = d.width
    part1 = [("Türkçe", "Text64", "TUR1", "turnetort"), ("Tarih1", "Text65", "TAR1", "tarnetort"),
             ("Coğ.1", "Text66", "COG1", "cognetort"), ("Felsefe", "Text67", "FEL1", "felnetort"),
             ("Sözel1", "Text68", "SOZ1", "soznetort"), ("Mat.1", "Text69", "MAT1", "matnetort"),
             ("Geo.1", "Text20", "GEO1", "geonetort"), ("Fizik1", "Text70", "FIZ1", "fiznetort"),
             ("Kimya1", "Text71", "KIM1", "kimnetort"), ("Biy. 1", "Text72", "BIY1", "biynetort"),
             ("Say. 1", "Text73", "SAY1", "saynetort")]
    part2 = [("T. D. E", "Text91", "TUR2", "tur2netort"), ("T.Coğ.", "Text92", "COG2", "cog2netort"),
             ("Psik", "Text93", "PSI2", "psi2netort"), ("Tarih2", "Text94", "TAR2", "tar2netort"),
             ("Ü.Coğ.", "Text95", "UCOG2", "Ucog2netort"), ("Sos.", "Text96", "SOS2", "sos2netort"),
             ("Man", "Text97", "MAN2", "man2netort"), ("Sözel2", "Text107", "SOZ2", "soz2netort"),
             ("Mat.2", "Text108", "MAT2", "mat2netort"), ("Geo.", "Text109", "GEO2", "geo2netort"),
             ("Fizik2", "Text110", "FIZ2", "fiz2netort"), ("Kimya2", "Text111", "KIM2", "kim2netort"),
             ("Biy.2", "Text112", "BIY2", "biy2netort"), ("Say.2", "Text113", "SAY2", "say2netort")]
    for _, _, code, f in part1 + part2:
        d.formula(f, "Average ({osmaster.%sn})" % code.lower())
    d.formula("toplam", "Count ({osmaster.derno})")
    d.formula("gruptoplam", "Count ({osmaster.derno}, {osmaster.grno})")
    for name, field in (("say", "say1puan"), ("soz", "soz1puan"), ("ea", "ea1puan"),
                        ("say2", "say2puan"), ("soz2", "soz2puan"), ("ea2", "ea2puan")):
        m = "Maximum ({osmaster.%s})" % field
        n = "Minimum ({osmaster.%s})" % field
        d.formula(name + "yuzde", ["if (%s-%s)/100 > 0 then" % (m, n),
                                   "Round((%s-{osmaster.%s})/((%s-%s)/100))" % (m, field, m, n),
                                   "else", "0"])
        d.formula(name + "yuzde1", "if {@%syuzde} > 0 then {@%syuzde} else 1" % (name, name))

    # An empty key field prints as the blanks of its width, so the other test of the line stays
    # under its ruler (a Null would empty the whole joined line).
    def one(field):
        return '(if IsNull({gecicicevap.%s}) then "%s" else {gecicicevap.%s})' % (field, " " * 30, field)

    def key(fname, a, b, part):
        lines = []
        for i, kt in enumerate("ABCD"):
            lines.append('%sif {osmaster.kt} = "%s" then %s + %s'
                         % ("" if i == 0 else "else ", kt, one("%s%d%s" % (a, part, kt)),
                            one("%s%d%s" % (b, part, kt))))
        lines.append("else %s + %s" % (one("%s%dE" % (a, part)), one("%s%dE" % (b, part))))
        d.formula(fname, lines)
    key("sozelcev", "TUR", "SOS", 1)
    key("saycev", "MAT", "FEN", 1)
    key("sozel2cev", "TUR", "SOS", 2)
    key("say2cev", "MAT", "FEN", 2)

    for n, k in (("Section1", "reportHeader"), ("Section2", "pageHeader")):
        d.section(n, k, 0)
    d.section("Section6", "groupHeader", 0, group=1)
    d.section("Section8", "groupHeader", 0, group=2)
    d.section("Section3", "details", 12960)
    B = {"bold": True}
    # 1. Heading block.
    d.box(0, 0, w, 1260, 20)
    d.text("", 120, 60, 6800, 300, font={"size": 12, "bold": True}, name="Text32")
    d.text("ÖSS SINAV KARNESİ", 7000, 60, w - 7120, 300, font={"size": 12, "bold": True},
           align="right")
    d.hline(0, 400, w, 10)
    rows = [(460, [("SOYADI ADI ", "{osmaster.Adi}", None), ("SINAV TARİHİ ", None, "Text31"),
                   ("SINAV NO", "{osmaster.s_no}", None)]),
            (720, [("GRUP", "{osmaster.Grno}", None), ("T.C. KİMLİK", "{osmaster.Kimlik}", None),
                   ("TOPLAM ", "{@toplam}", None)]),
            (980, [("ÖĞRENCİ NO", "{osmaster.DERNO}", None),
                   ("GRUP TOPLAMI", "{@gruptoplam}", None)])]
    colx = [(120, 1350, 3000), (4600, 1450, 1700), (7900, 1300, 1200)]
    for top, cells in rows:
        for (lx, lw, vw), (cap, val, member) in zip(colx, cells):
            d.text(cap, lx, top, lw, 220, font=B)
            d.text(":", lx + lw, top, 80, 220, font=B)
            if member:
                d.text("", lx + lw + 120, top, vw, 220, name=member)
            else:
                d.field(val, lx + lw + 120, top, vw, 220, dec=0, align="left")
    # 2. Subject table.
    top = 1400
    half = (w - 200) // 2
    cw = [1250, 800, 650, 650, 800, half - 4150]
    for hx, part in ((0, part1), (half + 200, part2)):
        xs = [hx]
        for c in cw[:-1]:
            xs.append(xs[-1] + c)
        rows_h = 440 + len(part2) * 240
        d.box(hx, top, half, rows_h, 15)
        d.text("DERSLER", xs[0] + 60, top + 110, cw[0] - 60, 220, font=B)
        d.text("SORU ", xs[1], top + 10, cw[1], 200, font=B, align="center")
        d.text("SAYISI", xs[1], top + 210, cw[1], 200, font=B, align="center")
        for i, cap in enumerate(["DOĞ", "YAN", "NET", "ORT."]):
            d.text(cap, xs[2 + i], top + 110, cw[2 + i] - 60, 220, font=B, align="right")
        d.hline(hx, top + 440, half, 15)
        for i in range(1, 6):
            d.vline(xs[i], top, rows_h, 5)
        for r, (label, member, code, avg) in enumerate(part):
            t = top + 440 + r * 240
            d.text(label, xs[0] + 60, t + 10, cw[0] - 60, 220, font=B)
            d.text("", xs[1], t + 10, cw[1], 220, align="center", name=member)
            d.field("{osmaster.%sD}" % code, xs[2], t + 10, cw[2] - 60, 220, dec=0, align="right")
            d.field("{osmaster.%sY}" % code, xs[3], t + 10, cw[3] - 60, 220, dec=0, align="right")
            d.field("{osmaster.%sN}" % code, xs[4], t + 10, cw[4] - 60, 220, dec=2, align="right")
            d.field("{@%s}" % avg, xs[5], t + 10, cw[5] - 60, 220, dec=2, align="right")
            if r < len(part2) - 1:
                d.hline(hx, t + 240, half, 3)
    # 3. Score block.
    top = 1400 + 440 + len(part2) * 240 + 160
    scores = [[("Sözel 1", "SOZ1PUAN", "der_soz1", "gder_soz1", "sozyuzde1"),
               ("Sayısal 1", "SAY1PUAN", "der_say1", "gder_say1", "sayyuzde1"),
               ("E.A. 1", "EA1PUAN", "der_ea1", "gder_ea1", "eayuzde1")],
              [("Sözel 2", "SOZ2PUAN", "der_soz2", "gder_soz2", "soz2yuzde1"),
               ("Sayısal 2", "SAY2PUAN", "der_say2", "gder_say2", "say2yuzde1"),
               ("E.A. 2", "EA2PUAN", "der_ea2", "gder_ea2", "ea2yuzde1")]]
    sw = [1250, 1100, 850, 850, half - 4050]
    for hx, rowsx in zip((0, half + 200), scores):
        xs = [hx]
        for c in sw[:-1]:
            xs.append(xs[-1] + c)
        h = 260 + 3 * 240
        d.box(hx, top, half, h, 15)
        for i, cap in enumerate(["Puan", "Gen. S.", "Gr. S.", "Dilim"]):
            d.text(cap, xs[1 + i], top + 20, sw[1 + i] - 60, 220, font=B, align="right")
        d.hline(hx, top + 260, half, 15)
        for i in range(1, 5):
            d.vline(xs[i], top, h, 5)
        for r, (label, puan, der, gder, dilim) in enumerate(rowsx):
            t = top + 260 + r * 240
            d.text(label, xs[0] + 60, t + 10, sw[0] - 60, 220, font=B)
            d.field("{osmaster.%s}" % puan, xs[1], t + 10, sw[1] - 60, 220, dec=3, align="right")
            d.field("{osmaster.%s}" % der, xs[2], t + 10, sw[2] - 60, 220, dec=0, align="right")
            d.field("{osmaster.%s}" % gder, xs[3], t + 10, sw[3] - 60, 220, dec=0, align="right")
            d.field("{@%s}" % dilim, xs[4], t + 10, sw[4] - 60, 220, dec=0, align="right")
            if r < 2:
                d.hline(hx, t + 240, half, 3)
    # 4. Answer block.
    top = top + 260 + 3 * 240 + 160
    mono = {"name": "Courier New", "size": 9}
    lab_w = 2200
    sx = lab_w + 200
    sw_ = 60 * 108 + 20
    ruler1 = "         1         2         3         4         5         6"
    ruler2 = "123456789012345678901234567890123456789012345678901234567890"
    h = 300 + 2 * (6 * 230 + 120)
    d.box(0, top, w, h, 15)
    d.text("Kitapçık", 120, top + 60, 1000, 220, font=B)
    d.text(":", 1100, top + 60, 80, 220, font=B)
    d.field("{osmaster.KT}", 1250, top + 60, 400, 220, align="left", font=B)
    t = top + 330
    for part, (sk, sc, yk, yc) in ((1, ("{@sozelcev}", "{osmaster.C_Soz1}", "{@saycev}",
                                        "{osmaster.C_Say1}")),
                                   (2, ("{@sozel2cev}", "{osmaster.C_Soz2}", "{@say2cev}",
                                        "{osmaster.C_Say2}"))):
        d.text(ruler1, sx, t, sw_, 230, font=mono)
        d.text(ruler2, sx, t + 230, sw_, 230, font=mono)
        for i, (cap, val) in enumerate(
                (("Sözel Anahtar - %d" % part, sk), ("Öğrenci Cevapları", sc),
                 ("Sayısal Anahtar - %d" % part, yk), ("Öğrenci Cevapları ", yc))):
            tt = t + 460 + i * 230
            d.text(cap, 120, tt, lab_w, 230, font=B)
            d.field(val, sx, tt, sw_, 230, font=mono, align="left")
        d.hline(0, t + 6 * 230 + 50, w, 5) if part == 1 else None
        t += 6 * 230 + 120
    # 5. Footnote.
    d.text("Doğru cevaplar büyük harfle, yanlış cevaplar küçük harfle gösterilmiştir.", 0,
           top + h + 100, w, 240, font={"italic": True, "size": 9})
    d.section("Section9", "groupFooter", 0, group=2)
    d.section("Section7", "groupFooter", 0, group=1)
    d.section("Section5", "pageFooter", 0)
    d.section("Section4", "reportFooter", 0)
    d.write()


# --- KarneD / KarneD2: the DBS report card -----------------------------------------------------

def karned(name, chart):
    d = Def(name, PORT, PORT_W, size=8)
    d.table(1, "osmaster")
    d.table(2, "Gecicicevap")
    d.d["groups"] = [{"value": "{osmaster.e_grno}"}, {"value": "{osmaster.e_derno}"}]
    d.formula("toplam", "Count ({osmaster.e_derno})")
    d.formula("gruptoplam", "Count ({osmaster.e_derno}, {osmaster.e_grno})")
    d.formula("turnetort", "Average ({osmaster.e_sn})")
    d.formula("PuanGr", "Average ({osmaster.e_sospuan}, {osmaster.e_grno})")
    d.formula("PuanGen", "Average ({osmaster.e_sospuan})")
    for fname, start in (("sozelcev", 1), ("saycev", 61)):
        lines = []
        for i, kt in enumerate("ABCD"):
            lines.append('%sif {osmaster.e_kt} = "%s" then Mid({gecicicevap.sozel_%s},%d,60)'
                         % ("" if i == 0 else "else ", kt, kt.lower(), start))
        lines.append("else Mid({gecicicevap.sozel_e},%d,60)" % start)
        d.formula(fname, lines)
    d.formula("OgrCevap1", "Mid({osmaster.e_cevsos},1,60)")
    d.formula("OgrCevap2", "Mid({osmaster.e_cevsos},61,60)")
    w = d.width
    B = {"bold": True}
    for n, k in (("Section1", "reportHeader"), ("Section2", "pageHeader")):
        d.section(n, k, 0)
    d.section("Section6", "groupHeader", 0, group=1)
    d.section("Section8", "groupHeader", 0, group=2)
    d.section("Section3", "details", 5000)
    d.box(0, 0, w, 1260, 20)
    d.text("", 120, 60, w - 240, 300, font={"size": 12, "bold": True}, align="center",
           name="Text32")
    d.hline(0, 400, w, 10)
    colx = [(120, 1350, 3000), (4600, 1500, 1600), (7900, 1400, 1100)]
    rows = [(460, [("SOYADI ADI ", "{osmaster.e_adi}", None), ("SINAV TARİHİ ", None, "Text31"),
                   ("SINAV NO", None, "Text9")]),
            (720, [("ÖĞRENCİ NO", "{osmaster.e_derno}", None), ("PUANI", "{osmaster.e_sospuan}", None),
                   ("GRUP", "{osmaster.e_grno}", None)]),
            (980, [("GENEL TOPLAM ", "{@toplam}", None), ("GRUP TOPLAMI", "{@gruptoplam}", None)])]
    for top, cells in rows:
        for (lx, lw, vw), (cap, val, member) in zip(colx, cells):
            d.text(cap, lx, top, lw, 220, font=B)
            d.text(":", lx + lw, top, 80, 220, font=B)
            if member:
                d.text("", lx + lw + 120, top, vw, 220, name=member)
            else:
                d.field(val, lx + lw + 120, top, vw, 220, dec=3 if "sospuan" in val else 0,
                        align="left")
    top = 1400
    body_h = 2900
    d.box(0, top, w, body_h, 15)
    # Left column.
    left_w = 2700
    d.vline(left_w, top, body_h, 10)
    rowsl = [("DERSLER", None, "Text6", None), ("SORU SAYISI", None, "Text64", None),
             ("DOĞRU", "{osmaster.e_sd}", None, 0), ("YANLIŞ", "{osmaster.e_sy}", None, 0),
             ("NET", "{osmaster.e_sn}", None, 2), ("NET ORT.", "{@turnetort}", None, 2)]
    for i, (cap, val, member, dec) in enumerate(rowsl):
        t = top + 80 + i * 460
        d.text(cap, 100, t, 1300, 220, font=B)
        if member:
            d.text("", 1350, t, left_w - 1400, 220, name=member, align="right" if member == "Text64" else None,
                   font=B if member == "Text6" else None)
        else:
            d.field(val, 1350, t, left_w - 1450, 220, dec=dec, align="right")
        if i < 5:
            d.hline(0, t + 340, left_w, 3)
    # Answer area.
    mono = {"name": "Courier New", "size": 8}
    ax = left_w + 100
    lab_w = 1500
    sx = ax + lab_w
    sw_ = 60 * 96 + 10
    d.text("Kitapçık", ax, top + 80, 900, 220, font=B)
    d.text(":", ax + 900, top + 80, 80, 220, font=B)
    d.field("{osmaster.e_kt}", ax + 1050, top + 80, 400, 220, align="left", font=B)
    t = top + 420
    rows_a = [(None, "         1         2         3         4         5         6"),
              (None, "123456789012345678901234567890123456789012345678901234567890"),
              ("Anahtar", "{@sozelcev}"), ("Öğrenci Cevapları", "{@OgrCevap1}"),
              ("Anahtar", "{@saycev}"), ("Öğrenci Cevapları", "{@OgrCevap2}"),
              (None, "123456789012345678901234567890123456789012345678901234567890"),
              (None, "6        7         8         9        10        11        12")]
    for i, (cap, val) in enumerate(rows_a):
        tt = t + i * 280 + (120 if i >= 6 else 0) + (60 if i >= 2 else 0)
        if cap is None:
            d.text(val, sx, tt, sw_, 220, font=mono)
        else:
            d.text(cap, ax, tt, lab_w, 220, font={"bold": True, "size": 7})
            d.field(val, sx, tt, sw_, 220, font=mono, align="left")
    d.text("Doğru cevaplar büyük harfle, yanlış cevaplar küçük harfle gösterilmiştir.", 0,
           top + body_h + 80, w, 240, font={"italic": True, "size": 9})
    d.hline(0, top + body_h + 420, w, 10) if not chart else None
    if chart:
        d.section("Section9", "groupFooter", 3300, group=2)
        d.sec["objects"].append({
            "name": "Graph1", "type": "chart", "left": 1500, "top": 0, "width": w - 3000,
            "height": 2900, "font": {"name": "Arial", "size": 8},
            "chart": {"title": "Puan Karşılaştırması", "decimals": 3, "bars": [
                {"label": "Öğrenci", "value": "{osmaster.e_sospuan}"},
                {"label": "Grup Ortalaması", "value": "{@PuanGr}"},
                {"label": "Genel Ortalama", "value": "{@PuanGen}"}]}})
        d.hline(0, 3100, w, 10)
    else:
        d.section("Section9", "groupFooter", 0, group=2)
    d.section("Section7", "groupFooter", 0, group=1)
    d.section("Section5", "pageFooter", 0)
    d.section("Section4", "reportFooter", 0)
    d.write()


# --- Ogrenci / Ogrenci1: every ÖSS exam of a student, two lines per exam ---------------------

def oss_history_grid(w):
    """S No, then SAYISAL and SÖZEL (D Y N Puan Sıra) and EŞİT AĞIRLIKLI (Puan Grup Sıra)."""
    base = [("sno", 620)]
    for st in ("say", "soz"):
        base += [((st, "d"), 520), ((st, "y"), 520), ((st, "n"), 680), ((st, "puan"), 880),
                 ((st, "sira"), 700)]
    base += [(("ea", "puan"), 880), (("ea", "grup"), 700), (("ea", "sira"), 700)]
    spare = (w - sum(b for _, b in base)) // (len(base) - 1)
    grid, x = {}, 0
    for key, width in base:
        width += spare if key != "sno" else 0
        grid[key] = (x, width)
        x += width
    return grid


OSS_BLOCKS = [("SAYISAL", "say", ("d", "y", "n", "puan", "sira")),
              ("SÖZEL", "soz", ("d", "y", "n", "puan", "sira")),
              ("EŞİT AĞIRLIKLI", "ea", ("puan", "grup", "sira"))]
OSS_CAPS = {"d": "D", "y": "Y", "n": "N", "puan": "Puan", "sira": "Sıra", "grup": "Grup"}


def oss_rules(d, grid, top, height):
    """The vertical rules: left edge, after S No, after SAYISAL, after SÖZEL, right edge."""
    for x in (0, grid[("say", "d")][0], grid[("soz", "d")][0], grid[("ea", "puan")][0], d.width):
        d.vline(x, top, height, 10)


def oss_captions(d, grid, top):
    """Block captions, column captions and the rule under them; returns the bottom."""
    d.hline(0, top, d.width, 15)
    for caption, st, cols in OSS_BLOCKS:
        a, b = grid[(st, cols[0])], grid[(st, cols[-1])]
        d.text(caption, a[0], top + 40, b[0] + b[1] - a[0], 220, font=BOLD, align="center")
        d.hline(a[0], top + 290, b[0] + b[1] - a[0], 5)
    d.text("S No", 0, top + 330, grid["sno"][1] - 60, 220, font=BOLD, align="right")
    for _, st, cols in OSS_BLOCKS:
        for c in cols:
            l, cw = grid[(st, c)]
            d.text(OSS_CAPS[c], l, top + 330, cw - 60, 220, font=BOLD, align="right")
    d.hline(0, top + 580, d.width, 15)
    oss_rules(d, grid, top, 580)
    return top + 580


def oss_history_details(d, grid):
    T = "Osmaster"
    d.section("Section3", "details", 540)
    l, cw = grid["sno"]
    # The exam number once, between the exam's two lines.
    d.field("{%s.s_no}" % T, l, 150, cw - 60, 220, align="right", font=BOLD)
    fields = {"say": ("SAY%dD", "SAY%dY", "SAY%dN", "SAY%dPUAN", "der_say%d"),
              "soz": ("SOZ%dD", "SOZ%dY", "SOZ%dN", "SOZ%dPUAN", "der_soz%d"),
              "ea": ("EA%dPUAN", "gder_ea%d", "der_ea%d")}
    decs = {"d": 0, "y": 0, "n": 2, "puan": 3, "sira": 0, "grup": 0}
    for part, t in ((1, 30), (2, 280)):
        for _, st, cols in OSS_BLOCKS:
            for c, f in zip(cols, fields[st]):
                l, cw = grid[(st, c)]
                d.field("{%s.%s}" % (T, f % part), l, t, cw - 60, 220, dec=decs[c], align="right")
    d.hline(0, 535, d.width, 5)
    oss_rules(d, grid, 0, 540)


def ogrenci(name, by_group):
    T = "Osmaster"
    d = Def(name, PORT, PORT_W, size=8)
    d.table(1, T)
    # Gathered, not sorted: a student's exams keep the date order the rebuild wrote them in.
    groups = [{"value": "{%s.DERNO}" % T, "sort": "ascending"}]
    if by_group:
        groups.insert(0, {"value": "{%s.Grno}" % T, "sort": "ascending"})
    d.d["groups"] = groups
    grid = oss_history_grid(d.width)
    w = d.width
    d.section("Section1", "reportHeader", 0)
    d.section("Section2", "pageHeader", 480)
    d.text("", 0, 0, w, 330, font={"size": 12, "bold": True}, align="center", name="Text4")
    big = {"size": 9, "bold": True}
    if not by_group:
        d.section("Section6", "groupHeader", 960, group=1)
        d.text("Öğrenci No :", 0, 60, 1150, 240, font=big)
        d.field("{%s.DERNO}" % T, 1180, 60, 900, 240, font=big, align="left")
        d.text("Ad Soyad :", 2300, 60, 1000, 240, font=big)
        d.field("{%s.Adi}" % T, 3330, 60, 3800, 240, font=big, align="left")
        d.text("Grubu :", 7500, 60, 800, 240, font=big)
        d.field("{%s.Grno}" % T, 8330, 60, 800, 240, font=big, align="left")
        oss_captions(d, grid, 360)
        d.sec["height"] = 360 + 580
        oss_history_details(d, grid)
        d.section("Section7", "groupFooter", 200, group=1)
        d.hline(0, 0, w, 20)
    else:
        d.section("Section6", "groupHeader", 960, group=1, newPageBefore=True)
        d.text("Grubu :", 0, 60, 800, 240, font={"size": 10, "bold": True})
        d.field("{%s.Grno}" % T, 830, 60, 1000, 240, font={"size": 10, "bold": True},
                align="left")
        oss_captions(d, grid, 360)
        d.sec["height"] = 360 + 580
        d.section("Section8", "groupHeader", 300, group=2)
        d.hline(0, 0, w, 15)
        d.field("{%s.DERNO}" % T, 0, 40, grid["sno"][1] - 60, 220, font=BOLD, align="right")
        d.field("{%s.Adi}" % T, grid["sno"][1] + 120, 40, 4500, 220, font=BOLD, align="left")
        d.hline(0, 295, w, 15)
        d.vline(0, 0, 300, 10)
        d.vline(w, 0, 300, 10)
        oss_history_details(d, grid)
        d.section("Section9", "groupFooter", 120, group=2)
        d.hline(0, 0, w, 20)
        d.section("Section7", "groupFooter", 0, group=1)
    d.section("Section5", "pageFooter", 0)
    d.section("Section4", "reportFooter", 0)
    d.write()


# --- OgrenciFYeni1 / OgrenciF1Yeni: every SBS exam of a student, one line per exam ------------

SBS_BLOCKS = [("FEN BİLGİSİ", ("E_FD", "E_FY", "E_FN", "E_FENPUAN", "der_fen")),
              ("MATEMATİK", ("E_MD", "E_MY", "E_MN", "E_MATPUAN", "der_mat")),
              ("TÜRKÇE", ("E_TD", "E_TY", "E_TN", "E_TURPUAN", "der_tur")),
              ("SOSYAL BİLGİLER", ("E_SD", "E_SY", "E_SN", "E_SOSPUAN", "der_sos")),
              ("YABANCI DİL", ("E_ID", "E_IY", "E_IN", "E_INGPUAN", "der_ing")),
              ("TOPLAM", ("E_TOPPUAN", "gder_top", "der_top"))]
SBS_CAPS = ("D", "Y", "N", "Puan", "Sıra")
SBS_DECS = (0, 0, 2, 3, 0)


def sbs_history_grid(w):
    base = [("sno", 560)]
    for caption, fields in SBS_BLOCKS:
        widths = (430, 430, 580, 760, 560) if len(fields) == 5 else (780, 520, 600)
        for f, cw in zip(fields, widths):
            base.append((f, cw))
    spare = (w - sum(b for _, b in base)) // (len(base) - 1)
    grid, x = {}, 0
    for key, width in base:
        width += spare if key != "sno" else 0
        grid[key] = (x, width)
        x += width
    return grid


def sbs_rules(d, grid, top, height):
    xs = [0] + [grid[fields[0]][0] for _, fields in SBS_BLOCKS] + [d.width]
    for x in xs:
        d.vline(x, top, height, 10)


def sbs_captions(d, grid, top):
    """The box of the two caption lines, with vertical rules between the blocks."""
    d.box(0, top, d.width, 560, 15)
    for caption, fields in SBS_BLOCKS:
        a, b = grid[fields[0]], grid[fields[-1]]
        d.text(caption, a[0], top + 30, b[0] + b[1] - a[0], 220, font=BOLD, align="center")
        d.hline(a[0], top + 280, b[0] + b[1] - a[0], 5)
        caps = SBS_CAPS if len(fields) == 5 else ("Puan", "Grup", "Genel")
        for f, cap in zip(fields, caps):
            l, cw = grid[f]
            d.text(cap, l, top + 310, cw - 50, 220, font=BOLD, align="right")
    d.text("S No", 0, top + 310, grid["sno"][1] - 50, 220, font=BOLD, align="right")
    sbs_rules(d, grid, top, 560)
    return top + 560


def sbs_history_details(d, grid):
    T = "Osmaster"
    d.section("Section3", "details", 280)
    l, cw = grid["sno"]
    d.field("{%s.s_no}" % T, l, 30, cw - 50, 220, align="right", font=BOLD)
    for _, fields in SBS_BLOCKS:
        decs = SBS_DECS if len(fields) == 5 else (3, 0, 0)
        for f, dec in zip(fields, decs):
            l, cw = grid[f]
            d.field("{%s.%s}" % (T, f), l, 30, cw - 50, 220, dec=dec, align="right")
    d.hline(0, 275, d.width, 5)
    sbs_rules(d, grid, 0, 280)


def ogrenci_f(name, by_group):
    T = "Osmaster"
    d = Def(name, LAND, LAND_W, size=8)
    d.table(1, T)
    # Class first, then student; a student's exams keep the rebuild's date order.
    d.d["groups"] = [{"value": "{%s.E_Grno}" % T, "sort": "ascending"},
                     {"value": "{%s.E_DERNO}" % T, "sort": "ascending"}]
    grid = sbs_history_grid(d.width)
    w = d.width
    big = {"size": 10, "bold": True}
    d.section("Section1", "reportHeader", 0)
    d.section("Section2", "pageHeader", 0)
    if not by_group:
        d.section("Section6", "groupHeader", 400, group=1)
        d.text("Grup No :", 0, 80, 1000, 260, font=big)
        d.field("{%s.E_Grno}" % T, 1030, 80, 1000, 260, font=big, align="left")
        d.section("Section7", "groupFooter", 0, group=1)
        d.section("Section8", "groupHeader", 960, group=2)
        d.text("Öğrenci No :", 0, 80, 1200, 240, font=BOLD)
        d.field("{%s.E_DERNO}" % T, 1230, 80, 1000, 240, font=BOLD, align="left")
        d.text("Soyadı Adı :", 2600, 80, 1200, 240, font=BOLD)
        d.field("{%s.E_Adi}" % T, 3830, 80, 4500, 240, font=BOLD, align="left")
        sbs_captions(d, grid, 380)
        d.hline(0, 940, w, 15)
        d.sec["height"] = 960
        d.section("Section9", "groupFooter", 200, group=2)
    else:
        d.section("Section6", "groupHeader", 1000, group=1, newPageBefore=True)
        d.text("Grubu :", 0, 60, 900, 260, font=big)
        d.field("{%s.E_Grno}" % T, 930, 60, 1000, 260, font=big, align="left")
        sbs_captions(d, grid, 400)
        d.sec["height"] = 960
        d.section("Section7", "groupFooter", 200, group=1)
        d.hline(0, 0, w, 20)
        d.section("Section8", "groupHeader", 300, group=2)
        d.hline(0, 0, w, 15)
        d.text("Öğrenci No :", 120, 40, 1200, 220, font=BOLD)
        d.field("{%s.E_DERNO}" % T, 1350, 40, 1000, 220, font=BOLD, align="left")
        d.text("Soyadı Adı :", 2600, 40, 1200, 220, font=BOLD)
        d.field("{%s.E_Adi}" % T, 3830, 40, 4500, 220, font=BOLD, align="left")
        d.hline(0, 295, w, 15)
        d.vline(0, 0, 300, 10)
        d.vline(w, 0, 300, 10)
        d.section("Section9", "groupFooter", 0, group=2)
    sbs_history_details(d, grid)
    d.section("Section5", "pageFooter", 0)
    d.section("Section4", "reportFooter", 0)
    d.write()


# --- Group comparison graphs ------------------------------------------------------------------

def chart(d, caption, field, l, t, w, h, group=1, dec=2, title="", size=7):
    """A caption over its chart: one bar per group, the average of `field`."""
    if caption:
        d.text(caption, l, t, w, 240, font={"size": 9, "bold": True}, align="center")
        t += 260
    d.counts.setdefault("Graph", 0)
    d.counts["Graph"] += 1
    d.sec["objects"].append({
        "name": "Graph%d" % d.counts["Graph"], "type": "chart", "left": l, "top": t,
        "width": w, "height": h, "font": {"name": "Arial", "size": size},
        "chart": {"title": title, "group": group, "function": "Average",
                  "groupValue": field, "decimals": dec}})


def chart_grid(d, pairs, top, per_row, h, gap=200, group=1, dec=2):
    """Caption-chart pairs row by row; returns the bottom."""
    cw = (d.width - (per_row - 1) * gap) // per_row
    for i, (caption, field) in enumerate(pairs):
        r, c = divmod(i, per_row)
        chart(d, caption, field, c * (cw + gap), top + r * (h + 260 + gap), cw, h, group, dec)
    rows = (len(pairs) + per_row - 1) // per_row
    return top + rows * (h + 260 + gap)


def genel_grafik():
    T = "Osmaster"
    d = Def("GenelGrafik", PORT, PORT_W, size=8)
    d.table(1, T)
    d.d["groups"] = [{"value": "{%s.Grno}" % T, "sort": "ascending"}]
    part1 = [("Türkçe", "TUR1N", "turort"), ("Tarih", "TAR1N", "tarort"),
             ("Coğrafya", "COG1N", "cogort"), ("Felsefe", "FEL1N", "felort"),
             ("Matematik", "MAT1N", "matort"), ("Fizik", "FIZ1N", "fizort"),
             ("Kimya", "KIM1N", "kimort"), ("Biyoloji", "BIY1N", "biyort")]
    part2 = [("Türk Dili ve Edebiyatı", "TUR2N", "tur2ort"),
             ("Türkiye Coğrafyası", "COG2N", "cog2ort"), ("Psikoloji", "PSI2N", "psi2ort"),
             ("Tarih 2", "TAR2N", "tar2ort"), ("Ülkeler Coğrafyası", "UCOG2N", "ucog2ort"),
             ("Sosyoloji", "SOS2N", "sos2ort"), ("Mantık", "MAN2N", "man2ort"),
             ("Matematik 2", "MAT2N", "mat2ort"), ("Geometri 2", "GEO2N", "geo2ort"),
             ("Fizik 2", "FIZ2N", "fiz2ort"), ("Kimya 2", "KIM2N", "kim2ort"),
             ("Biyoloji 2", "BIY2N", "biy2ort")]
    for _, field, fname in part1 + part2:
        d.formula(fname, "Average ({%s.%s}, {%s.Grno})" % (T, field, T))
    ref = lambda pairs: [(c, "{%s.%s}" % (T, f)) for c, f, _ in pairs]
    d.section("Section1", "reportHeader", 0)
    h = 2800
    bottom = chart_grid(d, ref(part1[:4]), 0, 2, h)
    d.text("", 0, bottom, d.width, 300, font={"size": 11, "bold": True}, align="center",
           name="Text2")
    bottom = chart_grid(d, ref(part1[4:]), bottom + 420, 2, h)
    d.sec["height"] = bottom
    d.section("Section2", "pageHeader", 0)
    d.section("Section6", "groupHeader", 0, group=1)
    d.section("Section3", "details", 0)
    d.section("Section7", "groupFooter", 0, group=1)
    d.section("Section4", "reportFooter", 0, newPageBefore=True)
    d.sec["height"] = chart_grid(d, ref(part2), 0, 3, 2900)
    d.section("Section5", "pageFooter", 360)
    d.text("", 0, 60, d.width, 240, font=BOLD, align="center", name="Text1")
    d.write()


def toplam_grafik():
    T = "Osmaster"
    d = Def("ToplamGrafik", PORT, PORT_W, size=9)
    d.table(1, T)
    d.d["groups"] = [{"value": "{%s.Grno}" % T, "sort": "ascending"}]
    pairs = [("  Eşit Ağırlıklı Puan 1'e Göre Grup Grafiği", "EA1PUAN"),
             ("  Sözel Puan 1'e Göre Grup Grafiği", "SOZ1PUAN"),
             ("  Sayısal Puan 1'e Göre Grup Grafiği", "SAY1PUAN"),
             ("  Eşit Ağırlıklı Puan 2'ye Göre Grup Grafiği", "EA2PUAN"),
             ("  Sözel Puan 2'ye Göre Grup Grafiği", "SOZ2PUAN"),
             ("  Sayısal Puan 2'ye Göre Grup Grafiği", "SAY2PUAN")]
    cols = [("Grup No", None, "grno"), ("Sözel 1", "sozort", "soz1puan"),
            ("Sayısal 1", "sayort", "say1puan"), ("E. A. 1", "eaort", "ea1puan"),
            ("Sözel 2", "soz2ort", "soz2puan"), ("Sayısal 2", "say2ort", "say2puan"),
            ("E. A. 2", "ea2ort", "ea2puan")]
    for _, fname, field in cols[1:]:
        # The two E. A. averages are written with a blank before their closing bracket.
        close = " )" if fname.startswith("ea") else ")"
        d.formula(fname, "Average ({Osmaster.%s},{Osmaster.grno}%s" % (field, close))
    d.section("Section1", "reportHeader", 0)
    d.sec["height"] = chart_grid(d, [(c, "{%s.%s}" % (T, f)) for c, f in pairs], 0, 2, 2900,
                                 dec=3) + 100
    d.section("Section2", "pageHeader", 1100)
    w = d.width
    d.text("", 0, 0, w, 300, font={"size": 12, "bold": True}, align="center", name="Text5")
    d.text("", 0, 330, w, 260, font={"size": 10, "bold": True}, align="center", name="Text6")
    cw = w // len(cols)
    for i, (cap, _, _) in enumerate(cols):
        d.text(cap, i * cw, 760, cw - 100, 240, font=BOLD, align="right")
    d.hline(0, 1040, w, 15)
    d.section("Section6", "groupHeader", 300, group=1)
    d.field("{%s.Grno}" % T, 0, 40, cw - 100, 220, align="right")
    for i, (_, fname, _) in enumerate(cols[1:], start=1):
        d.field("{@%s}" % fname, i * cw, 40, cw - 100, 220, dec=3, align="right")
    d.hline(0, 295, w, 5)
    d.section("Section3", "details", 0)
    d.section("Section7", "groupFooter", 0, group=1)
    d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 0)
    d.write()


SBS_SUBJECTS = [("Fen Bilgisi", "e_fn", "FenOrt"), ("Matematik", "e_mn", "MatOrt"),
                ("Türkçe", "e_tn", "TurOrt"), ("Sosyal Bilgiler", "e_sn", "SosOrt"),
                ("Yab. Dil", "e_in", "YabOrt")]


def sbs_graph_head(d, title_member, heading, top=0):
    w = d.width
    d.text("", 0, top, w, 320, font={"size": 12, "bold": True}, align="center", name="Text19")
    y = top + 340
    if title_member:
        d.text("", 0, y, w, 260, font={"size": 10, "bold": True}, align="center",
               name=title_member)
        y += 300
    d.text(heading, 0, y, w, 260, font={"size": 10, "bold": True}, align="center")
    return y + 360


def genel_grafik_f():
    T = "Osmaster"
    d = Def("GenelGrafikF", PORT, PORT_W, size=9)
    d.table(1, T)
    d.d["groups"] = [{"value": "{%s.e_grno}" % T, "sort": "ascending",
                      "orderBy": {"function": "Average", "value": "{%s.e_fn}" % T,
                                  "descending": True}},
                     {"value": "{%s.GrupAdi}" % T}]
    # Written in the order the line prints them: Fen, Matematik, Sosyal, Türkçe, Yabancı Dil.
    order = [("FenOrt", "e_fn"), ("MatOrt", "e_mn"), ("SosOrt", "e_sn"), ("TurOrt", "e_tn"),
             ("YabOrt", "e_in")]
    for fname, field in order:
        d.formula(fname, "Average ({%s.%s}, {%s.e_grno})" % (T, field, T))
    d.section("Section1", "reportHeader", 0)
    d.sec["height"] = sbs_graph_head(d, "Text6", "Derslere Göre Karşılaştırmalı Grup Grafiği")
    d.section("Section2", "pageHeader", 0)
    d.section("Section6", "groupHeader", 0, group=1)
    d.section("Section8", "groupHeader", 0, group=2)
    d.section("Section3", "details", 0)
    d.section("Section9", "groupFooter", 0, group=2)
    d.section("Section7", "groupFooter", 300, group=1)
    cw = d.width // 6
    d.field("{%s.e_grno}" % T, 0, 40, cw - 100, 220, align="right", font=BOLD)
    for i, (fname, _) in enumerate(order, start=1):
        d.field("{@%s}" % fname, i * cw, 40, cw - 100, 220, dec=2, align="right")
    d.hline(0, 295, d.width, 5)
    d.section("Section4", "reportFooter", 0)
    d.sec["height"] = chart_grid(d, [(c, "{%s.%s}" % (T, f)) for c, f, _ in SBS_SUBJECTS],
                                 200, 2, 2800)
    d.section("Section5", "pageFooter", 300)
    d.page_number()
    d.write()


def genel_grafik_f2():
    T = "Osmaster"
    d = Def("GenelGrafikF2", PORT, PORT_W, size=9)
    d.table(1, T)
    # The exams of a group stay in arrival order: the date order of the rebuild.
    d.d["groups"] = [{"value": "{%s.e_grno}" % T, "sort": "ascending"},
                     {"value": "{%s.s_no}" % T}]
    order = [("FenOrt", "e_fenpuant"), ("MatOrt", "e_matpuant"), ("SosOrt", "e_sospuant"),
             ("TurOrt", "e_turpuant"), ("YabOrt", "e_ingpuant")]
    for fname, field in order:
        d.formula(fname, "Average ({%s.%s}, {%s.s_no})" % (T, field, T))
    d.section("Section1", "reportHeader", 0)
    d.section("Section2", "pageHeader", 0)
    d.sec["height"] = sbs_graph_head(d, None, "Sınavlara Göre Karşılaştırmalı Grup-Ders Grafiği")
    d.section("Section6", "groupHeader", 400, group=1, newPageBefore=True)
    d.text("Grup No : ", 0, 80, 1100, 260, font={"size": 10, "bold": True})
    d.field("{%s.e_grno}" % T, 1130, 80, 1000, 260, font={"size": 10, "bold": True},
            align="left")
    d.section("Section8", "groupHeader", 0, group=2)
    d.section("Section3", "details", 0)
    d.section("Section9", "groupFooter", 300, group=2)
    cw = d.width // 7
    d.field("{%s.e_grno}" % T, 0, 40, cw - 100, 220, align="right")
    for i, (fname, _) in enumerate(order, start=1):
        d.field("{@%s}" % fname, i * cw, 40, cw - 100, 220, dec=3, align="right")
    d.field("{%s.s_no}" % T, 6 * cw, 40, cw - 100, 220, align="right", font=BOLD)
    d.hline(0, 295, d.width, 5)
    d.section("Section7", "groupFooter", 0, group=1)
    pairs = [("Fen Bilgisi", "{%s.E_FENPUANT}" % T), ("Matematik", "{%s.E_MATPUANT}" % T),
             ("Türkçe", "{%s.E_TURPUANT}" % T), ("Sosyal Bilgiler", "{%s.E_SOSPUANT}" % T),
             ("Yab. Dil", "{%s.e_ingpuant}" % T)]
    d.sec["height"] = chart_grid(d, pairs, 200, 2, 2600, group=2, dec=3)
    d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 300)
    d.page_number()
    d.write()


def toplam_grafik_f():
    T = "Osmaster"
    d = Def("ToplamGrafikF", PORT, PORT_W, size=9)
    d.table(1, T)
    d.table(2, "gruplar", ["E_Grno", "E_Grad"])
    d.d["links"] = [{"from": "Osmaster.e_grno", "to": "gruplar.E_Grno"}]
    d.d["groups"] = [{"value": "{%s.e_grno}" % T, "sort": "ascending",
                      "orderBy": {"function": "Average", "value": "{%s.e_toppuan}" % T,
                                  "descending": True}},
                     {"value": "{%s.GrupAdi}" % T}]
    avgs = [("fenort", "e_fenpuan", ", "), ("matort", "e_matpuan", ","),
            ("turort", "e_turpuan", ","), ("sosort", "e_sospuan", ","),
            ("Yabort", "e_ingpuan", ", "), ("toport", "e_toppuan", ",")]
    for fname, field, sep in avgs:
        close = ")" if sep == ", " else " )"
        d.formula(fname, "Average ({Osmaster.%s}%s{Osmaster.e_grno}%s" % (field, sep, close))
    w = d.width
    d.section("Section1", "reportHeader", 0)
    chart(d, None, "{%s.e_toppuan}" % T, 0, 0, w, 4600, dec=3,
          title="Toplam Puana Göre Karşılaştırmalı Grup Grafiği", size=9)
    d.sec["height"] = 4900
    d.section("Section2", "pageHeader", 360)
    grid = [("Grup Kodu", 1100), ("Grup Adı", 2400)] + [
        (c, 0) for c in ("Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bil.", "Yab. Dil",
                         "Toplam")]
    rest = (w - 3500) // 6
    xs, x = [], 0
    for cap, cw in grid:
        cw = cw or rest
        xs.append((x, cw))
        x += cw
    for (cap, _), (l, cw) in zip(grid, xs):
        if cap == "Grup Adı":
            d.text(cap, l + 120, 40, cw - 120, 240, font=BOLD)
        else:
            d.text(cap, l, 40, cw - 100, 240, font=BOLD, align="right")
    d.hline(0, 340, w, 15)
    d.section("Section6", "groupHeader", 0, group=1)
    d.section("Section8", "groupHeader", 0, group=2)
    d.section("Section3", "details", 0)
    d.section("Section9", "groupFooter", 0, group=2)
    d.section("Section7", "groupFooter", 300, group=1)
    d.field("{%s.e_grno}" % T, xs[0][0], 40, xs[0][1] - 100, 220, align="right")
    d.field("{gruplar.E_Grad}", xs[1][0] + 120, 40, xs[1][1] - 120, 220, align="left")
    for (fname, _, _), (l, cw) in zip(avgs, xs[2:]):
        d.field("{@%s}" % fname, l, 40, cw - 100, 220, dec=3, align="right")
    d.hline(0, 295, w, 5)
    d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 660)
    d.text("", 0, 60, w, 260, font={"size": 10, "bold": True}, align="center", name="Text19")
    d.text("", 0, 360, w, 240, font=BOLD, align="center", name="Text31")
    d.write()


def placeholder_png(path, size=48, frame=True):
    """A white square with a thin grey frame: what a list prints while no logo is loaded
    (without the frame: a blank picture that prints nothing)."""
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            edge = frame and (x in (0, size - 1) or y in (0, size - 1))
            row += bytes([160, 160, 160] if edge else [255, 255, 255])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    os.makedirs(OUT, exist_ok=True)
    liste("Liste", False)
    liste("Liste1", True)
    cry_tum("CryTum", False)
    cry_tum("CryTum1", True)
    cry_tum2("CryTum2", False)
    cry_tum2("CryTum3", True)
    score_lists()
    karne2()
    for grouped, gs in ((False, ""), (True, "1")):
        dbs_list("ListeD" + gs, grouped, True)
        dbs_list("ListeD" + gs + "No", grouped, False)
    karned("KarneD", False)
    karned("KarneD2", True)
    ogrenci("Ogrenci", False)
    ogrenci("Ogrenci1", True)
    ogrenci_f("OgrenciFYeni1", False)
    ogrenci_f("OgrenciF1Yeni", True)
    genel_grafik()
    toplam_grafik()
    genel_grafik_f()
    genel_grafik_f2()
    toplam_grafik_f()
    # Each family of reports may keep its definitions in a module of its own, uret_<family>.py,
    # with a function uret() that writes them through the helpers here ("from uret import *").
    sys.path.insert(0, HERE)
    for module in sorted(f[:-3] for f in os.listdir(HERE) if f.startswith("uret_") and f.endswith(".py")):
        importlib.import_module(module).uret()
    placeholder_png(os.path.join(OUT, "logo_yeri.png"))
    names = sorted(f for f in os.listdir(OUT) if f.endswith((".json", ".png")))
    with open(os.path.join(OUT, "..", "definitions.qrc"), "w", encoding="utf-8") as f:
        f.write('<RCC>\n  <qresource prefix="/raporlar">\n')
        for n in names:
            f.write('    <file alias="%s">definitions/%s</file>\n' % (n, n))
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
