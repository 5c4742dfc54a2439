"""Per-student answer reports and the list of students who missed a question: FrekOgr (ÖSS),
FrekOgrF (Fen/SBS), YapamayanOss and Yapamayan, all on A4 portrait.

The rulers, keys and answer strings of one block share one left edge and one fixed-pitch font,
so the character of question i stands under the digit i of the units ruler.
"""
from uret import *  # noqa: F401,F403

T = "osmaster"
TENS60 = "         1         2         3         4         5         6"
UNITS60 = "123456789012345678901234567890123456789012345678901234567890"
UNITS30 = UNITS60[:30]
# Liberation Mono (for Courier New) advances 0.6 em: 96 twips a character at 8 pt, 108 at 9.
MONO8 = {"name": "Courier New", "size": 8}
MONO9 = {"name": "Courier New", "size": 9}
ROW = 220


def hidden(d, name, kind, **opts):
    d.section(name, kind, 0, suppress=True, **opts)


def booklet_choice(parts):
    """The key of the row's booklet: A to D tested in this order, anything else booklet E."""
    lines = []
    for i, b in enumerate("ABCD"):
        joined = " + ".join("{Gecicicevap.%s%s}" % (p, b) for p in parts)
        lines.append('%sif {%s.KT} = "%s" then %s' % ("else " if i else "", T, b, joined))
    lines.append("else " + " + ".join("{Gecicicevap.%sE}" % p for p in parts))
    return lines


def frek_ogr():
    d = Def("FrekOgr", PORT, PORT_W, size=8)
    w = d.width
    d.table(1, T)
    d.table(2, "Gecicicevap")
    # The group total counts the run of the group: the rows arrive in storage order.
    d.d["groups"] = [{"value": "{%s.Grno}" % T, "runSummaries": True}, {"value": "{%s.KT}" % T}]
    d.formula("Group #1 Order", ["if IsNull ({%s.Grno})" % T, "then 2", "else 2"])
    d.formula("Group #2 Order", ["if IsNull ({%s.KT})" % T, "then 2", "else 2"])
    d.formula("toplam", "Count ({osmaster.derno})")
    d.formula("gruptoplam", "Count ({osmaster.derno}, {osmaster.grno})")
    d.formula("soznetort", "Average ({osmaster.SOZ1N})")
    d.formula("saynetort", "Average ({osmaster.SAY1N})")
    d.formula("saycev", booklet_choice(["MAT1", "FEN1"]))
    d.formula("sozelcev", booklet_choice(["TUR1", "SOS1"]))
    d.formula("SozelCev2", booklet_choice(["TUR2", "SOS2"]))
    d.formula("SayCev2", booklet_choice(["MAT2", "FEN2"]))
    d.formula("sozsoru", "Length (trim({@sozelcev}))")
    d.formula("saysoru", "Length (trim({@saycev}))")
    d.formula("Soz2Soru", "Length (trim({@sozelcev2}))")
    d.formula("Say2Soru", "Length (trim({@saycev2}))")
    d.formula("sozfark", "{@sozsoru} - {osmaster.soz1d} - {osmaster.SOZ1Y}")
    d.formula("sayfark", "{@saysoru} - {osmaster.SAY1d} - {osmaster.SAY1y}")
    d.formula("Soz2Fark", "{@soz2soru} - {osmaster.soz2d} - {osmaster.SOZ2Y}")
    d.formula("Say2Fark", "{@say2soru} - {osmaster.say2d} - {osmaster.SAY2Y}")

    ax = w - 60 * 96 - 120  # the answer column: 60 characters to the right edge
    aw = 60 * 96 + 60
    hidden(d, "Section1", "reportHeader")
    d.section("Section2", "pageHeader", 1260)
    d.text("", 0, 0, 6800, 320, font={"size": 12, "bold": True}, name="Text32")
    d.text("SINAV NO", 7300, 40, 1200, ROW)
    d.field("{osmaster.s_no}", 8600, 40, 1000, ROW, font=BOLD, align="left")
    d.text("SINAV TARİHİ ", 0, 380, 1500, ROW)
    d.text("", 1550, 380, 2500, ROW, font=BOLD, name="Text31")
    d.text("TOPLAM ", 7300, 380, 1200, ROW)
    d.field("{@toplam}", 8600, 380, 1000, ROW, dec=0, font=BOLD, align="left")
    for i, (cap, avg, count) in enumerate((("Sözel net ort.", "soznetort", "sozsoru"),
                                           ("Sayısal net ort.", "saynetort", "saysoru"))):
        t = 640 + i * 250
        d.text(cap, 0, t, 1500, ROW)
        d.field("{@%s}" % avg, 1550, t, 900, ROW, dec=2, align="right")
        d.field("{@%s}" % count, 2600, t, 600, ROW, dec=0, align="right")
    d.hline(0, 1200, w, 15)

    d.section("Section6", "groupHeader", 380, group=1)
    d.text("GRUP", 0, 40, 700, 240, font={"size": 10})
    d.field("{osmaster.Grno}", 750, 40, 900, 240, font={"size": 10, "bold": True}, align="left")
    d.text("GRUP TOPLAMI", 2000, 40, 1600, 240, font={"size": 10})
    d.field("{@gruptoplam}", 3650, 40, 900, 240, dec=0, font={"size": 10, "bold": True},
            align="left")
    d.hline(0, 320, w, 10)

    d.section("Section8", "groupHeader", 1480, group=2)
    d.text("Kitapçık", 0, 40, 900, ROW, font=BOLD)
    d.field("{osmaster.KT}", 950, 40, 400, ROW, font=BOLD, align="left")
    d.text(TENS60, ax, 40, aw, ROW, font=MONO8)
    d.text(UNITS60, ax, 40 + ROW, aw, ROW, font=MONO8)
    for i, (cap, key) in enumerate((("Sözel Anahtar 1", "sozelcev"), ("Sayısal Anahtar 1", "saycev"),
                                    ("Sözel Anahtar 2", "SozelCev2"),
                                    ("Sayısal Anahtar 2", "SayCev2"))):
        t = 40 + (i + 2) * ROW
        d.text(cap, 0, t, 2200, ROW, font=BOLD)
        d.field("{@%s}" % key, ax, t, aw, ROW, font=MONO8, align="left")
    d.hline(0, 1420, w, 10)

    d.section("Section3", "details", 1500)
    d.box(0, 20, w, 1440, 10)
    cx = [1300, 1800, 2300]  # the three count columns, 450 wide
    d.field("{osmaster.Adi}", 100, 80, ax - 200, ROW, font=BOLD, align="left")
    d.text(TENS60, ax, 80, aw, ROW, font=MONO8)
    for x, cap in zip(cx, ("D", "Y", "Boş")):
        d.text(cap, x, 80 + ROW, 450, ROW, font=BOLD, align="right")
    d.text(UNITS60, ax, 80 + ROW, aw, ROW, font=MONO8)
    rows = (("Sözel 1", "SOZ1D", "SOZ1Y", "sozfark", "C_Soz1"),
            ("Sayısal1", "SAY1D", "SAY1Y", "sayfark", "C_Say1"),
            ("Sözel 2", "SOZ2D", "SOZ2Y", "Soz2Fark", "C_Soz2"),
            ("Sayısal2", "SAY2D", "SAY2Y", "Say2Fark", "C_Say2"))
    for i, (cap, right, wrong, blank, answers) in enumerate(rows):
        t = 80 + (i + 2) * ROW
        d.text(cap, 100, t, 1150, ROW, font=BOLD)
        d.field("{osmaster.%s}" % right, cx[0], t, 450, ROW, dec=0, align="right")
        d.field("{osmaster.%s}" % wrong, cx[1], t, 450, ROW, dec=0, align="right")
        d.field("{@%s}" % blank, cx[2], t, 450, ROW, dec=0, align="right")
        d.field("{osmaster.%s}" % answers, ax, t, aw, ROW, font=MONO8, align="left")
    hidden(d, "Section9", "groupFooter", group=2)
    hidden(d, "Section7", "groupFooter", group=1)
    hidden(d, "Section4", "reportFooter")
    hidden(d, "Section5", "pageFooter")
    d.write()


def frek_ogr_f():
    d = Def("FrekOgrF", PORT, PORT_W, size=8)
    w = d.width
    d.table(1, T)
    d.table(2, "gruplar", ["E_Grno", "E_GrAd"])
    d.d["links"] = [{"from": "%s.e_grno" % T, "to": "gruplar.E_Grno"}]
    d.d["groups"] = [{"value": "{%s.e_grno}" % T, "runSummaries": True},
                     {"value": "{%s.e_kt}" % T}]
    d.formula("Group #1 Order", ["if IsNull ({%s.e_grno})" % T, "then 2", "else 2"])
    d.formula("Group #2 Order", ["if IsNull ({%s.e_kt})" % T, "then 2", "else 2"])
    d.formula("TOPLAM", "Count ({osmaster.e_adi})")
    d.formula("fenort", "Average ({osmaster.e_fn})")
    d.formula("matort", "Average ({osmaster.e_mn} )")
    d.formula("turort", "Average ({osmaster.e_tn})")
    d.formula("sosort", "Average ({osmaster.e_sn})")
    d.formula("ingort", "Average ({osmaster.e_in})")
    for s, key in (("fen", "dfen"), ("mat", "dmat"), ("tur", "dtur"), ("sos", "dsos"),
                   ("ing", "ding")):
        d.formula(s + "soru", "length(trim({osmaster.%s}))" % key)
    for s, c in (("fen", "f"), ("mat", "m"), ("tur", "t"), ("sos", "s"), ("ing", "i")):
        d.formula(s + "bos", "{@%ssoru} - {osmaster.e_%sd} - {osmaster.e_%sy}" % (s, c, c))

    half = w // 2
    cols = [0, half]
    cx = [50, 550, 1050]  # count columns within a half, 450 wide
    ax = 1650             # answers and keys within a half
    aw = 30 * 108 + 60
    hidden(d, "Section1", "reportHeader")
    d.section("Section2", "pageHeader", 1480)
    d.text("", 0, 0, 5000, 320, font={"size": 12, "bold": True}, name="Text40")
    d.text("SINAV NO", 5200, 40, 900, ROW)
    d.field("{osmaster.s_no}", 6150, 40, 700, ROW, font=BOLD, align="left")
    d.text("SINAV TARİHİ", 7000, 40, 1350, ROW)
    d.text("", 8400, 40, w - 8400, ROW, font=BOLD, name="Text41")
    d.text("TOPLAM", 0, 380, 900, ROW)
    d.field("{@TOPLAM}", 950, 380, 800, ROW, dec=0, font=BOLD, align="left")
    subjects = (("Fen Bilgisi", "fen"), ("Matematik", "mat"), ("Türkçe", "tur"),
                ("Sosyal", "sos"), ("Yabancı Dil", "ing"))
    for i, (cap, s) in enumerate(subjects):
        x = 1800 + i * 1500
        d.text(cap, x, 660, 1400, ROW, font=BOLD, align="right")
        d.field("{@%sort}" % s, x, 660 + 250, 1400, ROW, dec=2, align="right")
        d.field("{@%ssoru}" % s, x, 660 + 500, 1400, ROW, dec=0, align="right")
    d.text("Genel Net Ort.", 0, 660 + 250, 1700, ROW, font=BOLD)
    d.text("Soru Sayısı", 0, 660 + 500, 1700, ROW, font=BOLD)
    d.hline(0, 1430, w, 15)

    d.section("Section6", "groupHeader", 380, group=1)
    d.text("GRUP NO", 0, 40, 1000, 240, font={"size": 10})
    d.field("{osmaster.e_grno}", 1050, 40, 700, 240, font={"size": 10, "bold": True},
            align="left")
    d.field("{gruplar.E_GrAd}", 1800, 40, w - 1800, 240, font={"size": 10, "bold": True},
            align="left")
    d.hline(0, 320, w, 10)

    d.section("Section8", "groupHeader", 1240, group=2)
    d.text("Kitapçık", 0, 40, 900, ROW, font=BOLD)
    d.field("{osmaster.e_kt}", 950, 40, 400, ROW, font=BOLD, align="left")
    mono_row = 240
    for c in cols:
        d.text(UNITS30, c + ax, 40 + mono_row, aw, mono_row, font=MONO9)
    keys = ((0, 0, "Fen Bilgisi (Doğru)", "dfen"), (1, 0, "Matematik (Doğru)", "dmat"),
            (0, 1, "Türkçe (Doğru)", "dtur"), (1, 1, "Sosyal (Doğru)", "dsos"),
            (0, 2, "Yab. Dil  (Doğru)", "DING"))
    for col, row, cap, key in keys:
        t = 40 + (row + 2) * mono_row
        d.text(cap, cols[col], t, ax - 50, mono_row, font=BOLD)
        d.field("{osmaster.%s}" % key, cols[col] + ax, t, aw, mono_row, font=MONO9,
                align="left")
    d.hline(0, 1190, w, 10)

    d.section("Section3", "details", 1260)
    d.field("{osmaster.e_derno}", 0, 40, 800, ROW, font=BOLD, align="left")
    d.field("{osmaster.e_adi}", 850, 40, 5000, ROW, font=BOLD, align="left")
    for c in cols:
        for x, cap in zip(cx, ("D", "Y", "Boş")):
            d.text(cap, c + x, 40 + mono_row, 450, mono_row, font=BOLD, align="right")
        d.text(UNITS30, c + ax, 40 + mono_row, aw, mono_row, font=MONO9)
    blocks = ((0, 0, "fen", "f", "e_cevfen"), (1, 0, "mat", "m", "e_cevmat"),
              (0, 1, "tur", "t", "e_cevtur"), (1, 1, "sos", "s", "e_cevsos"),
              (0, 2, "ing", "i", "e_ceving"))
    for col, row, s, c, answers in blocks:
        t = 40 + (row + 2) * mono_row
        x = cols[col]
        d.field("{osmaster.e_%sd}" % c, x + cx[0], t, 450, mono_row, dec=0, align="right")
        d.field("{osmaster.e_%sy}" % c, x + cx[1], t, 450, mono_row, dec=0, align="right")
        d.field("{@%sbos}" % s, x + cx[2], t, 450, mono_row, dec=0, align="right")
        d.field("{osmaster.%s}" % answers, x + ax, t, aw, mono_row, font=MONO9, align="left")
    d.hline(0, 1220, w, 5)
    hidden(d, "Section9", "groupFooter", group=2)
    hidden(d, "Section7", "groupFooter", group=1)
    hidden(d, "Section4", "reportFooter")
    hidden(d, "Section5", "pageFooter")
    d.write()


def yapamayan(name, oss):
    d = Def(name, PORT, PORT_W, size=9)
    w = d.width
    grno = "grno" if oss else "e_grno"
    d.table(1, T)
    if not oss:
        d.table(2, "gruplar", ["E_Grno"])
        d.d["links"] = [{"from": "%s.e_grno" % T, "to": "gruplar.E_Grno"}]
    d.d["groups"] = [{"value": "{%s.%s}" % (T, "Grno" if oss else "e_grno")}]
    d.formula("Group #1 Order", ["if IsNull ({%s.%s})" % (T, grno), "then 2", "else 2"])
    d.formula("Toplam", ["if OnFirstRecord then", "numberVar kkk :=1",
                         "else if {%s.%s} <> Previous ({%s.%s}) then" % (T, grno, T, grno),
                         "numberVar kkk := RecordNumber", "else", "numberVar kkk"])
    d.formula("SiraNo", "RecordNumber-{@Toplam}+1")
    head = {"size": 10, "bold": True}
    hidden(d, "Section1", "reportHeader")
    d.section("Section2", "pageHeader", 1260)
    d.text("", 0, 0, w, 260, font=head, align="center", name="Text4")
    d.text("", 0, 280, w, 260, font=head, align="center", name="Text5")
    d.text("", 0, 560, w, 260, font=head, align="center", name="Text6")
    cols = [("Sıra", "{@SiraNo}", 0, 600, "right"), ("Grup", "{osmaster.%s}" % grno, 750, 700,
                                                      "left"),
            ("No", "{osmaster.%s}" % ("DERNO" if oss else "e_derno"), 1500, 900, "left")]
    x = 2450
    if oss:
        cols.append(("TC Kimlik No", "{osmaster.Kimlik}", x, 1700, "left"))
        x += 1800
    cols.append(("Adı Soyadı", "{osmaster.%s}" % ("Adi" if oss else "e_adi"), x, w - x, "left"))
    for cap, _, left, width, align in cols:
        d.text(cap, left, 940, width, 240, font=head, align=align)
    d.hline(0, 1210, w, 10)
    d.section("Section6", "groupHeader", 60, group=1)
    d.section("Section3", "details", 260)
    for _, value, left, width, align in cols:
        d.field(value, left, 20, width, 220, dec=0, align=align)
    d.section("Section7", "groupFooter", 80, group=1)
    d.hline(0, 40, w, 10)
    d.section("Section5", "pageFooter", 0)
    # No line to list (nobody missed the question, or it was cancelled): one line says so.
    d.section("Section4", "reportFooter", 360,
              suppressIf="Count ({%s.%s}) > 0" % (T, "DERNO" if oss else "e_derno"))
    d.text("Bu soruyu yapamayan öğrenci yok.", 0, 80, w, 240, font=head, name="Text7")
    d.write()


def uret():
    frek_ogr()
    frek_ogr_f()
    yapamayan("YapamayanOss", True)
    yapamayan("Yapamayan", False)
