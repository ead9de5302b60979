#!/usr/bin/env python3
"""Writes the items' names, shown by the new-item popup, into content/tables/TextData.xml.

Run from anywhere:  python3 tools/make_item_names.py --out DIR

The names live in the section TextData/ItemName, one element per item name of the item
table (the same name in every room: a room's "item_hammer" is always a hammer), each
with the ten languages. The section is rewritten in place (put at the end of the table
the first time); the rest of the file is left byte for byte as it was, so running the
script again changes nothing.
"""

import os
import re
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402

LANGS = ["Korea", "English", "Japanese", "German", "French", "Russian",
         "Chinese_Simplified", "Chinese_Traditional", "Portuguese", "Spanish"]

# The plain key, which several rooms have one of.
KEY = ("열쇠", "Key", "鍵", "Schlüssel", "Clé", "Ключ", "钥匙", "鑰匙", "Chave", "Llave")

# name: Korean, English, Japanese, German, French, Russian, Simplified Chinese,
#       Traditional Chinese, Portuguese, Spanish
NAMES = {
    "four_key_02": ("클로버 열쇠 2", "Clover key 2", "クローバーの鍵 2", "Kleeblattschlüssel 2",
                    "Clé trèfle 2", "Ключ-клевер 2", "四叶草钥匙 2", "四葉草鑰匙 2",
                    "Chave de trevo 2", "Llave de trébol 2"),
    "four_key_03": ("클로버 열쇠 3", "Clover key 3", "クローバーの鍵 3", "Kleeblattschlüssel 3",
                    "Clé trèfle 3", "Ключ-клевер 3", "四叶草钥匙 3", "四葉草鑰匙 3",
                    "Chave de trevo 3", "Llave de trébol 3"),
    "item_3Cup_01": ("300ml 컵", "300 ml cup", "300mlのカップ", "300-ml-Becher", "Verre de 300 ml",
                     "Стакан на 300 мл", "300毫升杯", "300毫升杯", "Copo de 300 ml",
                     "Vaso de 300 ml"),
    "item_5Cup_01": ("500ml 컵", "500 ml cup", "500mlのカップ", "500-ml-Becher", "Verre de 500 ml",
                     "Стакан на 500 мл", "500毫升杯", "500毫升杯", "Copo de 500 ml",
                     "Vaso de 500 ml"),
    "item_5Cup_05": ("물이 든 500ml 컵", "Filled 500 ml cup", "水の入った500mlのカップ",
                     "Gefüllter 500-ml-Becher", "Verre de 500 ml rempli", "Полный стакан на 500 мл",
                     "装了水的500毫升杯", "裝了水的500毫升杯", "Copo de 500 ml cheio",
                     "Vaso de 500 ml lleno"),
    "item_7Cup_01": ("700ml 컵", "700 ml cup", "700mlのカップ", "700-ml-Becher", "Verre de 700 ml",
                     "Стакан на 700 мл", "700毫升杯", "700毫升杯", "Copo de 700 ml",
                     "Vaso de 700 ml"),
    "item_7Cup_06": ("물이 든 700ml 컵", "Filled 700 ml cup", "水の入った700mlのカップ",
                     "Gefüllter 700-ml-Becher", "Verre de 700 ml rempli", "Полный стакан на 700 мл",
                     "装了水的700毫升杯", "裝了水的700毫升杯", "Copo de 700 ml cheio",
                     "Vaso de 700 ml lleno"),
    "item_10Cup_01": ("1000ml 컵", "1000 ml cup", "1000mlのカップ", "1000-ml-Becher",
                      "Verre de 1000 ml", "Стакан на 1000 мл", "1000毫升杯", "1000毫升杯",
                      "Copo de 1000 ml", "Vaso de 1000 ml"),
    "item_10Cup_06": ("물이 든 1000ml 컵", "Filled 1000 ml cup", "水の入った1000mlのカップ",
                      "Gefüllter 1000-ml-Becher", "Verre de 1000 ml rempli",
                      "Полный стакан на 1000 мл", "装了水的1000毫升杯", "裝了水的1000毫升杯",
                      "Copo de 1000 ml cheio", "Vaso de 1000 ml lleno"),
    "item_battery": ("건전지", "Battery", "電池", "Batterie", "Pile", "Батарейка", "电池", "電池",
                     "Pilha", "Pila"),
    "item_beewaxWire": ("밀랍 철사", "Waxed wire", "蝋を塗った針金", "Gewachster Draht", "Fil ciré",
                        "Вощёная проволока", "涂蜡铁丝", "塗蠟鐵絲", "Arame encerado",
                        "Alambre encerado"),
    "item_blackIron": ("검은 다리미", "Black iron", "黒いアイロン", "Schwarzes Bügeleisen",
                       "Fer noir", "Чёрный утюг", "黑色熨斗", "黑色熨斗", "Ferro preto",
                       "Plancha negra"),
    "item_blueIron": ("파란 다리미", "Blue iron", "青いアイロン", "Blaues Bügeleisen", "Fer bleu",
                      "Синий утюг", "蓝色熨斗", "藍色熨斗", "Ferro azul", "Plancha azul"),
    "item_greenIron": ("초록 다리미", "Green iron", "緑のアイロン", "Grünes Bügeleisen", "Fer vert",
                       "Зелёный утюг", "绿色熨斗", "綠色熨斗", "Ferro verde", "Plancha verde"),
    "item_redIron": ("빨간 다리미", "Red iron", "赤いアイロン", "Rotes Bügeleisen", "Fer rouge",
                     "Красный утюг", "红色熨斗", "紅色熨斗", "Ferro vermelho", "Plancha roja"),
    "item_yellowIron": ("노란 다리미", "Yellow iron", "黄色いアイロン", "Gelbes Bügeleisen",
                        "Fer jaune", "Жёлтый утюг", "黄色熨斗", "黃色熨斗", "Ferro amarelo",
                        "Plancha amarilla"),
    "item_bread": ("빵", "Bread", "パン", "Brot", "Pain", "Хлеб", "面包", "麵包", "Pão", "Pan"),
    "item_candle": ("양초", "Candle", "ろうそく", "Kerze", "Bougie", "Свеча", "蜡烛", "蠟燭", "Vela",
                    "Vela"),
    "item_candleFire": ("불 켜진 양초", "Lit candle", "火のついたろうそく", "Brennende Kerze",
                        "Bougie allumée", "Зажжённая свеча", "点燃的蜡烛", "點燃的蠟燭",
                        "Vela acesa", "Vela encendida"),
    "item_cane": ("지팡이", "Cane", "杖", "Spazierstock", "Canne", "Трость", "手杖", "手杖",
                  "Bengala", "Bastón"),
    "item_card_blue": ("파란 카드", "Blue card", "青いカード", "Blaue Karte", "Carte bleue",
                       "Синяя карта", "蓝色卡片", "藍色卡片", "Cartão azul", "Tarjeta azul"),
    "item_card_red": ("빨간 카드", "Red card", "赤いカード", "Rote Karte", "Carte rouge",
                      "Красная карта", "红色卡片", "紅色卡片", "Cartão vermelho", "Tarjeta roja"),
    "item_cd": ("음반", "Disc", "ディスク", "Scheibe", "Disque", "Диск", "光盘", "光碟", "Disco",
                "Disco"),
    "item_cd_01": ("노란 음반", "Yellow disc", "黄色いディスク", "Gelbe Scheibe", "Disque jaune",
                   "Жёлтый диск", "黄色光盘", "黃色光碟", "Disco amarelo", "Disco amarillo"),
    "item_cd_02": ("파란 음반", "Blue disc", "青いディスク", "Blaue Scheibe", "Disque bleu",
                   "Синий диск", "蓝色光盘", "藍色光碟", "Disco azul", "Disco azul"),
    "item_cd_03": ("초록 음반", "Green disc", "緑のディスク", "Grüne Scheibe", "Disque vert",
                   "Зелёный диск", "绿色光盘", "綠色光碟", "Disco verde", "Disco verde"),
    "item_cd_04": ("빨간 음반", "Red disc", "赤いディスク", "Rote Scheibe", "Disque rouge",
                   "Красный диск", "红色光盘", "紅色光碟", "Disco vermelho", "Disco rojo"),
    "item_chalkPowder": ("분필 가루", "Chalk dust", "チョークの粉", "Kreidestaub", "Poudre de craie",
                         "Меловой порошок", "粉笔灰", "粉筆灰", "Pó de giz", "Polvo de tiza"),
    "item_cheese": ("치즈", "Cheese", "チーズ", "Käse", "Fromage", "Сыр", "奶酪", "起司", "Queijo",
                    "Queso"),
    "item_claw": ("집게발", "Claw", "爪", "Greifklaue", "Pince", "Клешня", "爪钩", "爪鉤", "Garra",
                  "Garra"),
    "item_coil": ("코일", "Coil", "コイル", "Spule", "Bobine", "Катушка", "线圈", "線圈", "Bobina",
                  "Bobina"),
    "item_copperWire": ("구리선", "Copper wire", "銅線", "Kupferdraht", "Fil de cuivre",
                        "Медная проволока", "铜线", "銅線", "Fio de cobre", "Alambre de cobre"),
    "item_cuttinMachine": ("절단기", "Cutting machine", "切断機", "Trennschleifer", "Tronçonneuse",
                           "Отрезная машинка", "切割机", "切割機", "Cortadora", "Cortadora"),
    "item_diamond": ("다이아몬드", "Diamond", "ダイヤモンド", "Diamant", "Diamant", "Алмаз", "钻石",
                     "鑽石", "Diamante", "Diamante"),
    "item_diary": ("일기장", "Diary", "日記帳", "Tagebuch", "Journal intime", "Дневник", "日记本",
                   "日記本", "Diário", "Diario"),
    "item_disc": ("절단 날", "Cutting disc", "切断ディスク", "Trennscheibe", "Disque à tronçonner",
                  "Отрезной диск", "切割片", "切割片", "Disco de corte", "Disco de corte"),
    "item_electroMagnet": ("전자석", "Electromagnet", "電磁石", "Elektromagnet", "Électroaimant",
                           "Электромагнит", "电磁铁", "電磁鐵", "Eletroímã", "Electroimán"),
    "item_fabricKnife": ("재단 칼", "Fabric knife", "裁ちナイフ", "Stoffmesser", "Couteau à tissu",
                         "Раскройный нож", "裁布刀", "裁布刀", "Faca de tecido", "Cuchilla de tela"),
    "item_film": ("필름", "Film strip", "フィルム", "Filmstreifen", "Pellicule", "Киноплёнка",
                  "胶片", "膠片", "Filme", "Película"),
    "item_fireEx": ("소화기", "Fire extinguisher", "消火器", "Feuerlöscher", "Extincteur",
                    "Огнетушитель", "灭火器", "滅火器", "Extintor", "Extintor"),
    "item_grinder": ("그라인더", "Grinder", "グラインダー", "Winkelschleifer", "Meuleuse",
                     "Болгарка", "砂轮机", "砂輪機", "Esmerilhadeira", "Amoladora"),
    "item_grinderDisc": ("날을 끼운 그라인더", "Grinder with disc", "刃をつけたグラインダー",
                         "Schleifer mit Scheibe", "Meuleuse et disque", "Болгарка с диском",
                         "装好切割片的砂轮机", "裝好切割片的砂輪機", "Esmerilhadeira com disco",
                         "Amoladora con disco"),
    "item_hammer": ("망치", "Hammer", "ハンマー", "Hammer", "Marteau", "Молоток", "锤子", "錘子",
                    "Martelo", "Martillo"),
    "item_handle": ("손잡이", "Handle", "取っ手", "Griff", "Poignée", "Ручка", "把手", "把手", "Cabo",
                    "Mango"),
    "item_hanger": ("옷걸이", "Coat hanger", "ハンガー", "Kleiderbügel", "Cintre", "Вешалка", "衣架",
                    "衣架", "Cabide", "Percha"),
    "item_ice": ("얼음", "Ice", "氷", "Eis", "Glace", "Лёд", "冰块", "冰塊", "Gelo", "Hielo"),
    "item_key": KEY,
    "item_keyBlank": ("열쇠 원판", "Key blank", "合鍵の素材", "Schlüsselrohling", "Clé vierge",
                      "Заготовка ключа", "钥匙坯", "鑰匙胚", "Chave virgem", "Llave en bruto"),
    "item_keyHead": ("열쇠 머리", "Key head", "鍵の頭", "Schlüsselkopf", "Tête de clé",
                     "Головка ключа", "钥匙头", "鑰匙頭", "Cabeça da chave", "Cabeza de llave"),
    "item_keyShaft": ("열쇠 몸통", "Key shaft", "鍵の軸", "Schlüsselschaft", "Tige de clé",
                      "Стержень ключа", "钥匙杆", "鑰匙桿", "Haste da chave", "Vástago de llave"),
    "item_keyWire": ("열쇠 모양 철사", "Key-shaped wire", "鍵の形の針金", "Draht in Schlüsselform",
                     "Fil en forme de clé", "Проволока-ключ", "钥匙形铁丝", "鑰匙形鐵絲",
                     "Arame em forma de chave", "Alambre con forma de llave"),
    "item_key_05": KEY,
    "item_key_07": KEY,
    "item_key_08": KEY,
    "item_key_09": KEY,
    "item_key_10": KEY,
    "item_key_11": KEY,
    "item_key_purple": ("보라색 열쇠", "Purple key", "紫の鍵", "Violetter Schlüssel", "Clé violette",
                        "Фиолетовый ключ", "紫色钥匙", "紫色鑰匙", "Chave roxa", "Llave morada"),
    "item_keycard": ("카드 키", "Key card", "カードキー", "Schlüsselkarte", "Carte d’accès",
                     "Ключ-карта", "门禁卡", "門禁卡", "Cartão-chave", "Tarjeta llave"),
    "item_knife": ("칼", "Knife", "ナイフ", "Messer", "Couteau", "Нож", "小刀", "小刀", "Faca",
                   "Cuchillo"),
    "item_lens": ("렌즈", "Lens", "レンズ", "Linse", "Lentille", "Линза", "镜片", "鏡片", "Lente",
                  "Lente"),
    "item_lensFrame": ("렌즈 테", "Lens frame", "レンズの枠", "Linsenfassung", "Monture",
                       "Оправа", "镜框", "鏡框", "Armação da lente", "Montura"),
    "item_lighter": ("라이터", "Lighter", "ライター", "Feuerzeug", "Briquet", "Зажигалка", "打火机",
                     "打火機", "Isqueiro", "Mechero"),
    "item_magnet": ("자석", "Magnet", "磁石", "Magnet", "Aimant", "Магнит", "磁铁", "磁鐵", "Ímã",
                    "Imán"),
    "item_magnetWire": ("철사에 매단 자석", "Magnet on a wire", "針金につけた磁石",
                        "Magnet am Draht", "Aimant au bout d’un fil", "Магнит на проволоке",
                        "绑在铁丝上的磁铁", "綁在鐵絲上的磁鐵", "Ímã no arame", "Imán con alambre"),
    "item_magnifier": ("돋보기", "Magnifying glass", "虫めがね", "Lupe", "Loupe", "Лупа", "放大镜",
                       "放大鏡", "Lupa", "Lupa"),
    "item_medal_2": ("은메달", "Silver medal", "銀メダル", "Silbermedaille", "Médaille d’argent",
                     "Серебряная медаль", "银牌", "銀牌", "Medalha de prata", "Medalla de plata"),
    "item_nail": ("못", "Nail", "釘", "Nagel", "Clou", "Гвоздь", "钉子", "釘子", "Prego", "Clavo"),
    "item_nipper": ("니퍼", "Wire cutters", "ニッパー", "Seitenschneider", "Pince coupante",
                    "Кусачки", "钳子", "鉗子", "Alicate de corte", "Alicates de corte"),
    "item_note_01": ("쪽지", "Note", "メモ", "Notiz", "Note", "Записка", "纸条", "紙條", "Bilhete",
                     "Nota"),
    "item_note_02": ("쪽지", "Note", "メモ", "Notiz", "Note", "Записка", "纸条", "紙條", "Bilhete",
                     "Nota"),
    "item_note_03": ("쪽지", "Note", "メモ", "Notiz", "Note", "Записка", "纸条", "紙條", "Bilhete",
                     "Nota"),
    "item_num_01": ("숫자 판 1", "Number tile 1", "数字の札 1", "Zahlenplättchen 1", "Jeton 1",
                    "Фишка с цифрой 1", "数字牌 1", "數字牌 1", "Peça número 1", "Ficha número 1"),
    "item_num_02": ("숫자 판 2", "Number tile 2", "数字の札 2", "Zahlenplättchen 2", "Jeton 2",
                    "Фишка с цифрой 2", "数字牌 2", "數字牌 2", "Peça número 2", "Ficha número 2"),
    "item_num_05": ("숫자 판 5", "Number tile 5", "数字の札 5", "Zahlenplättchen 5", "Jeton 5",
                    "Фишка с цифрой 5", "数字牌 5", "數字牌 5", "Peça número 5", "Ficha número 5"),
    "item_num_07": ("숫자 판 7", "Number tile 7", "数字の札 7", "Zahlenplättchen 7", "Jeton 7",
                    "Фишка с цифрой 7", "数字牌 7", "數字牌 7", "Peça número 7", "Ficha número 7"),
    "item_num_10": ("숫자 판 10", "Number tile 10", "数字の札 10", "Zahlenplättchen 10", "Jeton 10",
                    "Фишка с цифрой 10", "数字牌 10", "數字牌 10", "Peça número 10",
                    "Ficha número 10"),
    "item_num_12": ("숫자 판 12", "Number tile 12", "数字の札 12", "Zahlenplättchen 12", "Jeton 12",
                    "Фишка с цифрой 12", "数字牌 12", "數字牌 12", "Peça número 12",
                    "Ficha número 12"),
    "item_pda": ("휴대 단말기", "Handheld computer", "携帯端末", "Taschencomputer", "Assistant de poche",
                 "Карманный компьютер", "掌上电脑", "掌上電腦", "Computador de bolso",
                 "Agenda electrónica"),
    "item_pipe": ("파이프 조각", "Pipe section", "パイプの切れ端", "Rohrstück", "Bout de tuyau",
                  "Обрезок трубы", "一截管子", "一截管子", "Pedaço de cano", "Trozo de tubería"),
    "item_poster": ("포스터", "Poster", "ポスター", "Plakat", "Affiche", "Плакат", "海报", "海報",
                    "Cartaz", "Póster"),
    "item_pouch": ("작은 주머니", "Pouch", "小袋", "Beutel", "Bourse", "Мешочек", "小袋子", "小袋子",
                   "Bolsinha", "Bolsita"),
    "item_pump": ("펌프", "Pump", "ポンプ", "Pumpe", "Pompe", "Насос", "打气筒", "打氣筒", "Bomba",
                  "Bomba"),
    "item_remote": ("리모컨", "Remote control", "リモコン", "Fernbedienung", "Télécommande", "Пульт",
                    "遥控器", "遙控器", "Controle remoto", "Mando a distancia"),
    "remoteON": ("켜진 리모컨", "Working remote", "点いたリモコン", "Fernbedienung an",
                 "Télécommande allumée", "Включённый пульт", "亮灯的遥控器", "亮燈的遙控器",
                 "Controle ligado", "Mando encendido"),
    "item_ruler": ("자", "Ruler", "定規", "Lineal", "Règle", "Линейка", "尺子", "尺子", "Régua",
                   "Regla"),
    "item_rustyIron": ("녹슨 드라이버 심", "Rusty shaft", "錆びた軸", "Rostiger Schaft",
                       "Tige rouillée", "Ржавый стержень", "生锈的螺丝刀杆", "生鏽的螺絲起子桿",
                       "Haste enferrujada", "Vástago oxidado"),
    "item_screwdriver": ("드라이버", "Screwdriver", "ドライバー", "Schraubendreher", "Tournevis",
                         "Отвёртка", "螺丝刀", "螺絲起子", "Chave de fenda", "Destornillador"),
    "Item_screwdriver": ("드라이버", "Screwdriver", "ドライバー", "Schraubendreher", "Tournevis",
                         "Отвёртка", "螺丝刀", "螺絲起子", "Chave de fenda", "Destornillador"),
    "item_tape": ("테이프", "Tape", "テープ", "Klebeband", "Ruban adhésif", "Изолента", "胶带", "膠帶",
                  "Fita adesiva", "Cinta adhesiva"),
    "item_tennisBallGLUE": ("풀 묻은 테니스공", "Sticky tennis ball", "糊のついたテニスボール",
                            "Klebriger Tennisball", "Balle de tennis collante",
                            "Липкий теннисный мяч", "涂了胶的网球", "塗了膠的網球",
                            "Bola de tênis com cola", "Pelota de tenis pegajosa"),
    "item_tubeTape": ("감은 테이프", "Roll of tape", "巻いたテープ", "Klebebandrolle",
                      "Rouleau d’adhésif", "Рулон скотча", "一卷胶带", "一卷膠帶", "Rolo de fita",
                      "Rollo de cinta"),
    "item_valve": ("밸브", "Valve", "バルブ", "Ventil", "Vanne", "Вентиль", "阀门", "閥門", "Válvula",
                   "Válvula"),
    "item_water_capsule_na": ("물 캡슐", "Water capsule", "水のカプセル", "Wasserkapsel",
                              "Capsule d’eau", "Капсула с водой", "水胶囊", "水膠囊",
                              "Cápsula de água", "Cápsula de agua"),
    "item_wire": ("철사", "Wire", "針金", "Draht", "Fil de fer", "Проволока", "铁丝", "鐵絲", "Arame",
                  "Alambre"),
}


def section():
    lines = ["  <ItemName>"]
    for name in sorted(NAMES, key=str.lower):
        texts = NAMES[name]
        assert len(texts) == len(LANGS), name
        lines.append("    <%s" % name)
        lines += ["        %s=%s" % (lang, quoteattr(text)) for lang, text in zip(LANGS, texts)]
        lines[-1] += "/>"
    lines.append("  </ItemName>")
    return "\n".join(lines) + "\n"


def main():
    target = genout.out("tables", "TextData.xml")
    with open(genout.source("tables", "TextData.xml"), encoding="utf-8") as f:
        text = f.read()
    old = re.search(r"  <ItemName>\n.*?  </ItemName>\n", text, re.S)
    if old:
        text = text[:old.start()] + section() + text[old.end():]
    else:
        end = text.rindex("</TextData>")
        text = text[:end] + section() + text[end:]
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote %d item names to %s" % (len(NAMES), target))


if __name__ == "__main__":
    main()
